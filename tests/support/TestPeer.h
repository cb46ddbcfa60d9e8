#pragma once

// How tests and benchmarks reach what a class keeps to itself: each class
// that tests look into names this struct its friend, once, and the members
// here say what a test reads or drives there. Nothing else in the program
// sees these parts.

#include <QPushButton>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "media/SdlAudio.h"
#include "rules/ExerciseConfig.h"
#include "rules/Turn.h"
#include "screens/ExerciseScreen.h"
#include "screens/HelpScreen.h"
#include "widgets/FrameSurface.h"
#include "widgets/ImageBox.h"
#include "widgets/PictureCache.h"

namespace kwibo {

struct TestPeer {
    // ImageBox: the file its picture came from; empty for a picture given in memory.
    static QString sourcePath(const ImageBox& box) { return box.sourcePath_; }

    // SdlSoundOutput: the bytes it keeps for the speech, given back or not.
    static std::size_t speechCapacity(const SdlSoundOutput& output) { return output.speech_.capacity(); }

    // ExerciseScreen: its table, its turn and its animal pictures as they
    // stand, and its timer ticks, called as the timers call them, so a test
    // need not wait for the clock.
    static const ExerciseConfig& config(const ExerciseScreen& screen) { return screen.config_; }
    static const Turn& turn(const ExerciseScreen& screen) { return screen.turn_; }
    static const PictureCache& animalPictures(const ExerciseScreen& screen) { return screen.pictures_; }
    static void on_tmrTitel_timeout(ExerciseScreen& screen) { screen.on_tmrTitel_timeout(); }
    static void on_tmrTijd_timeout(ExerciseScreen& screen) { screen.on_tmrTijd_timeout(); }
    static void on_tmrTijd2_timeout(ExerciseScreen& screen) { screen.on_tmrTijd2_timeout(); }

    // HelpScreen: its tick and button handlers, called as the timer and the
    // button call them, and what they change.
    static void on_tmrVeld_timeout(HelpScreen& help) { help.on_tmrVeld_timeout(); }
    static void on_cmdEinde_clicked(HelpScreen& help) { help.on_cmdEinde_clicked(); }
    static QTimer& tmrVeld(HelpScreen& help) { return help.tmrVeld; }
    static QPushButton& cmdEinde(const HelpScreen& help) { return *help.cmdEinde; }
    static const FrameSurface& picEinde(const HelpScreen& help) { return *help.picEinde; }
    static const std::vector<QString>& HelpLines(const HelpScreen& help) { return help.HelpLines; }
    static std::int32_t& ScrollOffset(HelpScreen& help) { return help.ScrollOffset; }
};

}  // namespace kwibo
