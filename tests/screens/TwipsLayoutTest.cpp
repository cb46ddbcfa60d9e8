// The layout of one screen: places and line widths at the scale set for a
// window, the play area following a window's size, and the watch on that
// size owned by the layout alone.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <memory>

#include "widgets/OutlinedLabel.h"
#include "widgets/TwipsLayout.h"

namespace kwibo {
namespace {

TEST(TwipsLayoutTest, PlacesAndLineWidthsFollowTheScaleSetForTheWindow)
{
    QWidget screen;
    TwipsLayout layout(&screen);
    auto* thin = layout.place(new OutlinedLabel(&screen), {150, 300, 1500, 750});
    auto* thick = layout.place(new OutlinedLabel(&screen), {0, 0, 150, 150});
    layout.setLineWidth(thin, &OutlinedLabel::setOutlineWidth, 1);
    layout.setLineWidth(thick, &OutlinedLabel::setOutlineWidth, 3);

    const struct { double scale; QRect thinPlace; int thinWidth; int thickWidth; } cases[] = {
        {1.0, {10, 20, 100, 50}, 1, 3},
        {2.0, {20, 40, 200, 100}, 2, 6},
        {1.5, {15, 30, 150, 75}, 2, 5},  // 1.5 and 4.5 pixels round up
        {0.5, {5, 10, 50, 25}, 1, 2},    // never thinner than one pixel
    };
    for (const auto& c : cases) {
        layout.setScale(c.scale);
        EXPECT_EQ(layout.scale(), c.scale);
        EXPECT_EQ(thin->geometry(), c.thinPlace) << "scale " << c.scale;
        EXPECT_EQ(thin->outlineWidth(), c.thinWidth) << "scale " << c.scale;
        EXPECT_EQ(thick->outlineWidth(), c.thickWidth) << "scale " << c.scale;
    }
}

TEST(TwipsLayoutTest, ThePlayAreaFollowsTheWindowSizeWhileTheWindowShows)
{
    QWidget screen;
    TwipsLayout layout(&screen);
    auto* control = layout.place(new QWidget(&screen), {150, 300, 1500, 750});
    layout.followWindowSize();
    screen.resize(1600, 1120);
    screen.show();
    QApplication::processEvents();

    const struct { QSize client; double scale; QRect playArea; QRect control; } cases[] = {
        {{800, 560}, 1.0, {0, 0, 800, 560}, {10, 20, 100, 50}},
        {{1700, 1120}, 2.0, {50, 0, 1600, 1120}, {70, 40, 200, 100}},
        {{1600, 1400}, 2.0, {0, 140, 1600, 1120}, {20, 180, 200, 100}},
        {{200, 100}, TwipsLayout::kSmallestScale, {0, 0, 400, 280}, {5, 10, 50, 25}},
    };
    for (const auto& c : cases) {
        screen.resize(c.client);
        QApplication::processEvents();
        EXPECT_EQ(layout.scale(), c.scale) << c.client.width() << " x " << c.client.height();
        EXPECT_EQ(layout.playArea(), c.playArea) << c.client.width() << " x " << c.client.height();
        EXPECT_EQ(control->geometry(), c.control) << c.client.width() << " x " << c.client.height();
    }

    screen.hide();
    screen.resize(800, 560);
    QApplication::processEvents();
    EXPECT_EQ(layout.scale(), TwipsLayout::kSmallestScale) << "a hidden window keeps its layout";
    screen.show();
    QApplication::processEvents();
    EXPECT_EQ(layout.scale(), 1.0) << "until it shows again";
}

TEST(TwipsLayoutTest, TheSizeWatchBelongsToTheLayoutAlone)
{
    // Gone with its layout: the window lives on without it.
    QWidget screen;
    {
        TwipsLayout layout(&screen);
        layout.followWindowSize();
        EXPECT_TRUE(screen.children().isEmpty()) << "the watch is no child of the window";
    }
    screen.show();
    screen.resize(1600, 1120);
    QApplication::processEvents();

    // And a window that goes first leaves the layout a watch to end.
    auto* shortLived = new QWidget;
    auto layout = std::make_unique<TwipsLayout>(shortLived);
    layout->followWindowSize();
    delete shortLived;
    layout.reset();
}

}  // namespace
}  // namespace kwibo
