// Where a window stands on the desktop when it is centred on an area.

#include <gtest/gtest.h>

#include <QRect>
#include <QSize>
#include <QWidget>

#include "widgets/ScreenFit.h"

namespace kwibo {
namespace {

TEST(ScreenFitTest, ACentredWindowHasItsMiddleOnTheMiddleOfTheArea)
{
    const struct { const char* what; QSize window; QRect area; QPoint topLeft; } cases[] = {
        {"even sizes", {200, 100}, {100, 50, 1000, 800}, {500, 400}},
        {"odd window", {201, 101}, {100, 50, 1000, 800}, {499, 399}},
        {"area left of and above the desktop's origin", {200, 100}, {-1000, -800, 1000, 800}, {-599, -449}},
        {"window larger than the area", {1200, 900}, {0, 0, 1000, 800}, {-100, -50}},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.resize(c.window);
        centreOn(window, c.area);
        EXPECT_EQ(window.pos(), c.topLeft) << c.what;
    }
}

}  // namespace
}  // namespace kwibo
