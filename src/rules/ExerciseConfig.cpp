#include "rules/ExerciseConfig.h"

namespace kwibo {

const ExerciseConfig& exerciseOne()
{
    static const ExerciseConfig config{
        1, "frmKwibo", "   KWIBO  1", 9, 5, 4,
        {"rif1.jpg", "rif2.jpg", "rif3.jpg", "rif4.jpg", "rif5.jpg", "rif6.jpg", "rif7.jpg"},
        "dier",
        {{240, 480}, {3480, 480}, {2400, 1560}, {1320, 480}, {240, 1560},
         {3480, 1560}, {2400, 480}, {1320, 1560}, {240, 2640}},
        {{9960, 3000}, {3240, 3960}, {360, 4920}, {7320, 5760}, {5040, 6240},
         {9840, 6360}, {9000, 4680}, {2520, 5640}, {6000, 4320}},
        {240, 2520, 4815, 4815}, 0x00C0E0FF,
        {240, 3840}, {1800, 3960}, {3600, 3720},
        true, true,
        360, 1080, 1800, 2520, 3240, 3960, 4455,
    };
    return config;
}

const ExerciseConfig& exerciseTwo()
{
    static const ExerciseConfig config{
        2, "frmKwibo2", "   KWIBO  2", 7, 4, 3,
        {"savanne1.jpg", "savanne2.jpg"},
        "dierB",
        {{240, 480}, {1320, 1560}, {2400, 1560}, {1320, 480}, {240, 1560},
         {3480, 480}, {2400, 480}},
        {{2160, 5520}, {4200, 4920}, {120, 4920}, {6240, 6120}, {7200, 4200},
         {9720, 4320}, {8520, 6240}},
        {240, 3600, 4815, 3735}, 0x00FFFFC0,
        {240, 2760}, {1680, 2880}, {3480, 2640},
        false, false,
        -1, 360, 1080, 1800, 2520, 3240, 3735,
    };
    return config;
}

}  // namespace kwibo
