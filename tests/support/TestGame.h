#pragma once

#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <memory>

#include "base/RuntimeFolders.h"
#include "game/Game.h"
#include "support/StandIns.h"

namespace kwibo::testing {

// A game whose player and sound output record what they were asked. Its
// run-time folders are those of `programFolder`: a folder of the test's own,
// or by default the test program's, as the game takes its own (in the build
// tree the built Beeld, Geluid and Data stand beside it). Its random source
// takes the clock as the real one does until a test fixes a seed
// (random.source.useFixedSeed).
class TestGame : public Game {
public:
    explicit TestGame(const std::filesystem::path& programFolder = runningProgramFolder())
        : Game(RuntimeFolders(programFolder), std::make_unique<RecordingMediaPlayer>(),
               std::make_unique<RecordingSoundOutput>())
    {
    }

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
