#pragma once

#include <QApplication>
#include <QWidget>

#include <memory>

#include "screens/Game.h"
#include "support/StandIns.h"

namespace kwibo::testing {

// A game whose player and sound output record what they were asked. Its
// random source takes the clock as the real one does until a test fixes a
// seed (random.source.useFixedSeed).
class TestGame : public Game {
public:
    TestGame() : Game(std::make_unique<RecordingMediaPlayer>(), std::make_unique<RecordingSoundOutput>()) {}

    RecordingMediaPlayer& playerStandIn() { return static_cast<RecordingMediaPlayer&>(player()); }
    RecordingSoundOutput& soundStandIn() { return static_cast<RecordingSoundOutput&>(soundOutput()); }
};

// The open top-level window of that object name and type, or null: the
// top-10 screen ("frmScores1") and others that the screens make themselves.
template <typename Screen>
Screen* openWindow(const char* objectName)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* screen = qobject_cast<Screen*>(widget);
        if (screen && screen->objectName() == QLatin1String(objectName) && !screen->testAttribute(Qt::WA_WState_Hidden))
            return screen;
    }
    return nullptr;
}

}  // namespace kwibo::testing
