// The window flags that a window manager reads: the about, thank-you, top-10
// and help screens offer no close, minimise or maximise button, and the
// top-10 and help screens are tool windows.

#include <gtest/gtest.h>

#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>

#include "screens/AboutScreen.h"
#include "screens/EndScreen.h"
#include "screens/HelpScreen.h"
#include "screens/ScoresScreen.h"
#include "support/TestGame.h"
#include "support/TempFolder.h"

namespace kwibo {
namespace {

TEST(WindowFlags, ScreensWithoutAControlBoxAskForNoButtons)
{
    const fixtures::TempFolder folder;
    testing::TestGame game(folder.path());

    const struct {
        const char* screen;
        std::function<QWidget*()> make;
        Qt::WindowType type;
    } screens[] = {
        {"about", [] { return new AboutScreen(nullptr, [](const QUrl&) {}); }, Qt::Window},
        {"thank-you", [&game] { return new EndScreen(QString(), [] {}, game.folders, game.warnings); }, Qt::Window},
        {"top-10", [&game] { return new ScoresScreen(game); }, Qt::Tool},
        {"help", [&game] { return new HelpScreen(game.folders, game.warnings); }, Qt::Tool},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.screen);
        const std::unique_ptr<QWidget> window(s.make());
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_EQ(window->windowType(), s.type);
        // Without this hint the toolkit adds the usual buttons of its own accord.
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        for (const Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                            Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint})
            EXPECT_FALSE(flags.testFlag(button)) << "button flag " << std::hex << button;
    }
}

}  // namespace
}  // namespace kwibo
