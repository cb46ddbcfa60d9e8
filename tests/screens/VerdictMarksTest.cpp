// The marks of a judged grid read without colour: a right, a wrong and a
// missed animal are told apart in a picture of the answer frame turned to
// grey, and in one seen as a child with protanopia or deuteranopia sees it.
// The game folder has no pictures, so the slots show their marks and nothing
// else.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "screens/ExerciseScreen.h"
#include "screens/ScoresScreen.h"
#include "support/Controls.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/TestPeer.h"
#include "widgets/ImageBox.h"
#include "widgets/VerdictBadge.h"

namespace kwibo {
namespace {

using testing::clickOn;
using testing::control;

// A pixel as a view shows it.
using View = QRgb (*)(QRgb);

QRgb grey(QRgb pixel)
{
    // qGray weighs green most and blue least: pure red becomes 87, pure green 127, pure blue 39.
    const int level = qGray(pixel);
    return qRgb(level, level, level);
}

// A colour-vision matrix applied to linear light, as the simulations of
// dichromacy do.
template <const std::array<double, 9>& matrix>
QRgb dichromat(QRgb pixel)
{
    // The matrices work on light intensities, not on stored sRGB levels, so a level is decoded
    // first: 128 becomes about 0.216, not 0.5.
    const auto linear = [](int level) {
        const double c = level / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto encoded = [](double c) {
        // A matrix can push a result out of range: under protanopia pure green gives a red of
        // 1.052583 and pure blue one of -0.204868.
        c = std::clamp(c, 0.0, 1.0);
        const double e = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
        return static_cast<int>(std::lround(e * 255));
    };
    const double r = linear(qRed(pixel));
    const double g = linear(qGreen(pixel));
    const double b = linear(qBlue(pixel));
    return qRgb(encoded(matrix[0] * r + matrix[1] * g + matrix[2] * b),
                encoded(matrix[3] * r + matrix[4] * g + matrix[5] * b),
                encoded(matrix[6] * r + matrix[7] * g + matrix[8] * b));
}

// Each row adds up to 1 but for rounding, so greys, black and white come through practically
// unchanged.
constexpr std::array<double, 9> kProtanopia{0.152286, 1.052583, -0.204868, 0.114503, 0.786281,
                                            0.099216, -0.003882, -0.048116, 1.051998};
constexpr std::array<double, 9> kDeuteranopia{0.367322, 0.860646, -0.227968, 0.280085, 0.672501,
                                              0.047413, -0.011820, 0.042940, 0.968881};

const struct {
    const char* what;
    View view;
} kViews[] = {
    {"grey", grey},
    {"protanopia", dichromat<kProtanopia>},
    {"deuteranopia", dichromat<kDeuteranopia>},
};

// Where two slots of a view differ by more than a quarter of the levels: a
// lighter or darker pattern, not a change of hue alone.
struct Difference {
    int pixels = 0;
    QRect where;  // relative to the slot
};

// Walks both slots in step over the size of `a`, so `b` must be as large and both must lie inside
// the frame. The view is applied before comparing, so a difference it hides does not count.
Difference differenceIn(const QImage& frame, const QRect& a, const QRect& b, View view)
{
    constexpr int kMarked = 64;
    Difference difference;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = view(frame.pixel(a.topLeft() + QPoint(x, y)));
            const QRgb q = view(frame.pixel(b.topLeft() + QPoint(x, y)));
            // One channel is enough, and the step must exceed 64: levels 100 and 164 pass as
            // alike, 100 and 165 do not.
            if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))})
                > kMarked) {
                ++difference.pixels;
                // A null rectangle united with a pixel gives that pixel, so `where` grows into the
                // box around all hits: (2, 3) and (10, 5) give 9 x 3 pixels at (2, 3).
                difference.where |= QRect(x, y, 1, 1);
            }
        }
    return difference;
}

struct GridCase {
    const char* what;
    const ExerciseConfig& (*exercise)();
    QSize client;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would print the bytes
// of the struct.
void PrintTo(const GridCase& gridCase, std::ostream* out)
{
    *out << gridCase.what;
}

class VerdictMarksScaleTest : public ::testing::TestWithParam<GridCase> {
protected:
    // Must stand before game_, which takes its path while being built.
    fixtures::TempFolder folder_;
    // What the run shares between the screens of this test.
    testing::TestGame game_{folder_.path()};

    VerdictMarksScaleTest()
    {
        std::filesystem::create_directories(folder_.path() / "Data");
        game_.random.source.useFixedSeed(1);
    }
    // Runs before game_ and folder_ go, so a top-10 window left open does not outlive the game;
    // with none open it deletes null, which does nothing.
    ~VerdictMarksScaleTest() override { delete testing::openWindow<ScoresScreen>("frmScores1"); }
};

// The answer frame as it shows while the result box is open, in device
// pixels, and the sign of each badge it shows.
struct JudgedFrame {
    QImage picture;
    std::vector<std::optional<VerdictBadge::Sign>> badges;
};

// The click on cmdControleer returns only once the modal box has closed, so the grab is queued
// beforehand and runs while the box is open. Without a box the picture stays null, which the
// caller checks.
JudgedFrame judgedFrame(ExerciseScreen& screen)
{
    QWidget* frame = control<QWidget>(&screen, QStringLiteral("fraDier"));
    JudgedFrame judged;
    std::function<void()> grabWhenTheBoxShows = [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            QTimer::singleShot(0, grabWhenTheBoxShows);
            return;
        }
        judged.picture = frame->grab().toImage();
        for (int i = 0; i < TestPeer::config(screen).animalCount; ++i) {
            const auto* badge = control<VerdictBadge>(frame, QStringLiteral("shpOordeel"), i);
            // A hidden badge still gets an entry, so an index in the list stays the index of the
            // slot.
            judged.badges.push_back(badge && !badge->isHidden() ? std::optional(badge->sign()) : std::nullopt);
        }
        // Only after the grab, as this closes the box and lets the waiting click return.
        QTest::keyClick(box, Qt::Key_Return);
    };
    QTimer::singleShot(0, grabWhenTheBoxShows);
    clickOn(control<QPushButton>(&screen, QStringLiteral("cmdControleer")));
    return judged;
}

TEST_P(VerdictMarksScaleTest, RightWrongAndMissedDifferInShapeWithoutTheirColours)
{
    const GridCase& param = GetParam();
    std::unique_ptr<ExerciseScreen> screen(createExerciseScreen(param.exercise(), game_));
    screen->resize(param.client);
    screen->show();
    QApplication::processEvents();

    clickOn(control<QWidget>(screen.get(), QStringLiteral("cmdStarten")));
    TestPeer::on_tmrTijd_timeout(*screen);
    const std::vector<int>& solution = TestPeer::turn(*screen).solution();
    // Two are needed: one to pick and one to leave.
    ASSERT_GE(TestPeer::turn(*screen).ShownCount(), 2);
    const int right = solution[0];
    const int missed = solution[1];
    // The lowest slot outside the solution: with 0, 1 and 3 in it, slot 2.
    int wrong = 0;
    while (std::find(solution.begin(), solution.end(), wrong) != solution.end())
        ++wrong;
    const auto slot = [&](int index) { return control<ImageBox>(screen.get(), QStringLiteral("imgDier"), index); };
    // The slot `missed` is never clicked, which is what makes it a missed animal.
    clickOn(slot(right));
    clickOn(slot(wrong));

    const JudgedFrame judged = judgedFrame(*screen);
    const QImage& frame = judged.picture;
    ASSERT_FALSE(frame.isNull()) << "no result box";
    ASSERT_EQ(TestPeer::turn(*screen).Score(), 1) << "one right pick";
    // Starts with no badge anywhere; the comparison covers the length too, and the missed slot
    // must stay without one.
    std::vector<std::optional<VerdictBadge::Sign>> badges(TestPeer::config(*screen).animalCount);
    badges[right] = VerdictBadge::Sign::Tick;
    badges[wrong] = VerdictBadge::Sign::Cross;
    EXPECT_EQ(judged.badges, badges) << "a tick on the right pick, a cross on the wrong one, none elsewhere";

    const double ratio = frame.devicePixelRatio();
    // Geometry counts logical pixels from the parent's corner, the picture device pixels: at a
    // ratio of 2 a slot at (10, 20) starts at (20, 40).
    const auto inPicture = [ratio](const QRect& place) {
        return QRect((QPointF(place.topLeft()) * ratio).toPoint(), (QSizeF(place.size()) * ratio).toSize());
    };
    const QSize slotSize = inPicture(slot(right)->geometry()).size();
    const int slotPixels = slotSize.width() * slotSize.height();
    // What tells right from wrong lies in one corner of the slot, clear of the animal.
    const int side = slotSize.width() / 4 + 1;
    // Squares of a quarter of the slot's width, plus one pixel for the fraction the division
    // drops: a width of 102 gives 26.
    const QRect corners[] = {{0, 0, side, side},
                             {slotSize.width() - side, 0, side, side},
                             {0, slotSize.height() - side, side, side},
                             {slotSize.width() - side, slotSize.height() - side, side, side}};
    // The pairs with the missed slot may differ anywhere in it, so they are held to the pixel
    // count alone.
    const struct {
        const char* what;
        int a;
        int b;
        bool inOneCorner;
    } pairs[] = {{"right against wrong", right, wrong, true},
                 {"right against missed", right, missed, false},
                 {"wrong against missed", wrong, missed, false}};
    for (const auto& view : kViews)
        for (const auto& pair : pairs) {
            SCOPED_TRACE(std::string(view.what) + ", " + pair.what);
            const Difference difference =
                differenceIn(frame, inPicture(slot(pair.a)->geometry()), inPicture(slot(pair.b)->geometry()), view.view);
            // Half a percent of the slot: 50 pixels for one of 100 x 100.
            EXPECT_GE(difference.pixels, slotPixels / 200) << "of " << slotPixels;
            if (pair.inOneCorner) {
                // The whole box must fit in one corner, so a single stray pixel elsewhere fails,
                // and so does a null box.
                EXPECT_TRUE(std::any_of(std::begin(corners), std::end(corners),
                                        [&](const QRect& corner) { return corner.contains(difference.where); }))
                    << "they differ over " << difference.where.width() << " x " << difference.where.height()
                    << " pixels at " << difference.where.x() << ", " << difference.where.y();
            }
        }
}

// The last argument makes `what` the end of each test's name, so it must be unique and without
// spaces.
INSTANTIATE_TEST_SUITE_P(Grids, VerdictMarksScaleTest,
                         ::testing::Values(GridCase{"ExerciseOneAtScaleOne", exerciseOne, {800, 560}},
                                           GridCase{"ExerciseTwoAtScaleTwo", exerciseTwo, {1600, 1120}}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace kwibo
