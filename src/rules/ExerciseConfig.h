#pragma once

#include <string>
#include <vector>

#include "base/TwipsRect.h"

namespace kwibo {

// Everything in which the two exercise screens differ. One screen class reads
// its layout and rules from one of these tables.
struct ExerciseConfig {
    static constexpr int kNoInfoButton = -1;

    int exerciseType;         // 1 or 2, stored with each score
    std::string objectName;   // "frmKwibo" or "frmKwibo2"
    std::string title;        // the title at design time
    int animalCount;          // animals, grid slots and scene places
    int boxCount;             // number, solution and answer boxes
    int largestDraw;          // the show draw runs 1..largestDraw, showing draw + 1 animals
    std::vector<std::string> backgrounds;
    std::string animalPrefix;  // "dier" or "dierB"
    std::vector<TwipsPoint> gridSlots;    // inside the answer frame
    std::vector<TwipsPoint> scenePlaces;  // on the form
    TwipsRect answerFrame;
    unsigned answerFrameColor;  // &H00BBGGRR&
    TwipsPoint checkButton;      // in the answer frame
    TwipsPoint scoreCaption;     // "je punten :", in the answer frame
    TwipsPoint scoreLabel;       // in the answer frame
    bool hasCountdown;          // progress bar and answer countdown
    bool hasTitlePicture;       // img02
    int infoLeft;               // kNoInfoButton on exercise 2
    int musicLeft;
    int musicChoiceLeft;
    int helpLeft;
    int settingsLeft;
    int closeLeft;
    int toolbarWidth;
};

const ExerciseConfig& exerciseOne();
const ExerciseConfig& exerciseTwo();

}  // namespace kwibo
