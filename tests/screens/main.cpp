#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "screens/Startup.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Screens are tested without a display and audio without a sound card.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    // A fixture without a writable Data folder sends the top-10 to the
    // player's data folder: keep that in a folder of this run.
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    kwibo::prepareApplication(app);
    return RUN_ALL_TESTS();
}
