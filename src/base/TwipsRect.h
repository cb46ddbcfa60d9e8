#pragma once

namespace kwibo {

// A place and a rectangle of the forms in twips (15 to a pixel at scale 1),
// left and top relative to what holds them.
struct TwipsPoint {
    int left = 0;
    int top = 0;
};

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

}  // namespace kwibo
