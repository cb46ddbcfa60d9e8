/*
 * Holds the two exercises' rules and layouts as constant tables, each built on the first call of
 * its function and shared by reference from then on. Within a table the parts depend on each
 * other: gridSlots and scenePlaces have animalCount entries each, and largestDraw + 1, the most
 * animals shown, equals boxCount.
 */
#include "rules/ExerciseConfig.h"

namespace kwibo {

const ExerciseConfig& exerciseOne()
{
    // The initialisers must keep the order of the struct's fields. Grid columns stand 1080 twips
    // apart and rows too, but a slot's index does not follow its place: slot 1 ends the top row,
    // and slot 8 stands alone in the third.
    static const ExerciseConfig config{
        .exerciseType = 1,
        .objectName = "frmKwibo",
        .title = "   KWIBO  1",
        .animalCount = 9,
        .boxCount = 5,
        .largestDraw = 4,
        .backgrounds = {"rif1.jpg", "rif2.jpg", "rif3.jpg", "rif4.jpg", "rif5.jpg", "rif6.jpg", "rif7.jpg"},
        .animalPrefix = "dier",
        .gridSlots = {{240, 480}, {3480, 480}, {2400, 1560}, {1320, 480}, {240, 1560},
                      {3480, 1560}, {2400, 480}, {1320, 1560}, {240, 2640}},
        .scenePlaces = {{9960, 3000}, {3240, 3960}, {360, 4920}, {7320, 5760}, {5040, 6240},
                        {9840, 6360}, {9000, 4680}, {2520, 5640}, {6000, 4320}},
        .answerFrame = {.left = 240, .top = 2520, .width = 4815, .height = 4815},
        .answerFrameColor = 0x00C0E0FF,  // light orange
        .checkButton = {240, 3840},
        .scoreCaption = {1800, 3960},
        .scoreLabel = {3600, 3720},
        .hasCountdown = true,
        .hasTitlePicture = true,
        .infoLeft = 360,
        .musicLeft = 1080,
        .musicChoiceLeft = 1800,
        .helpLeft = 2520,
        .settingsLeft = 3240,
        .closeLeft = 3960,
        .toolbarWidth = 4455,
    };
    return config;
}

const ExerciseConfig& exerciseTwo()
{
    // One grid row fewer makes the answer frame 1080 twips lower in height (4815 to 3735) and
    // moves its top down as much (2520 to 3600), so both frames end at 7335. Without the info
    // button the other toolbar buttons each move 720 to the left, and the toolbar is 720 narrower.
    static const ExerciseConfig config{
        .exerciseType = 2,
        .objectName = "frmKwibo2",
        .title = "   KWIBO  2",
        .animalCount = 7,
        .boxCount = 4,
        .largestDraw = 3,
        .backgrounds = {"savanne1.jpg", "savanne2.jpg"},
        .animalPrefix = "dierB",
        .gridSlots = {{240, 480}, {1320, 1560}, {2400, 1560}, {1320, 480}, {240, 1560}, {3480, 480}, {2400, 480}},
        .scenePlaces = {{2160, 5520}, {4200, 4920}, {120, 4920}, {6240, 6120}, {7200, 4200}, {9720, 4320},
                        {8520, 6240}},
        .answerFrame = {.left = 240, .top = 3600, .width = 4815, .height = 3735},
        .answerFrameColor = 0x00FFFFC0,  // light cyan
        .checkButton = {240, 2760},
        .scoreCaption = {1680, 2880},
        .scoreLabel = {3480, 2640},
        .hasCountdown = false,
        .hasTitlePicture = false,
        .infoLeft = ExerciseConfig::kNoInfoButton,
        .musicLeft = 360,
        .musicChoiceLeft = 1080,
        .helpLeft = 1800,
        .settingsLeft = 2520,
        .closeLeft = 3240,
        .toolbarWidth = 3735,
    };
    return config;
}

}  // namespace kwibo
