// The windows and boxes of the game on displays of several sizes: the
// offscreen platform given three displays (3840 x 2160, 1920 x 1080 and
// 1024 x 768, side by side; the first is the primary one) by
// three-displays.json, without window frames.
// The exercise screen fills the display it is shown on, as it does without a
// window manager; the boxes it opens take its scale and its play area, and
// follow it when it is resized or moves to another display. Run by the ctest
// entry screens.three_displays; on a single display these tests are skipped.

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <filesystem>
#include <functional>
#include <memory>

#include "support/Controls.h"
#include "support/PixelDifference.h"
#include "support/StandIns.h"
#include "support/TestGame.h"
#include "support/TempFolder.h"
#include "support/TestPeer.h"
#include "base/RandomSource.h"
#include "game/Game.h"
#include "screens/EndScreen.h"
#include "screens/ExerciseScreen.h"
#include "screens/IntroScreen.h"
#include "screens/ScoresScreen.h"
#include "widgets/CaptionFrame.h"
#include "widgets/ImageBox.h"
#include "widgets/Prompts.h"
#include "widgets/ScreenFit.h"
#include "widgets/SharperPicture.h"
#include "widgets/Twips.h"

namespace kwibo {
namespace {

using testing::clickOn;
using testing::control;

enum class Display { Uhd, FullHd, Xga };
using enum Display;

QScreen* display(Display which)
{
    const char* names[] = {"a-uhd", "b-fullhd", "c-xga"};
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(names[static_cast<int>(which)]))
            return screen;
    }
    return nullptr;
}

// A rectangle on the desktop of a widget's own rectangle.
QRect onDesktop(const QWidget* widget, const QRect& rect)
{
    return rect.translated(widget->mapToGlobal(QPoint()));
}

class DisplaysTest : public ::testing::Test {
protected:
    fixtures::TempFolder folder_;
    // What the run shares between the screens of this test.
    testing::TestGame game_{folder_.path()};

    void SetUp() override
    {
        if (QGuiApplication::screens().size() < 3)
            GTEST_SKIP() << "needs the three displays of three-displays.json";
        std::filesystem::create_directories(folder_.path() / "Data");
        std::filesystem::copy(KWIBO_SOURCE_DIR "/assets/Beeld", folder_.path() / "Beeld");
        game_.random.source.useFixedSeed(1);
        game_.PlayerName = QStringLiteral("Anna");
    }

    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("frmEinde") || window->objectName() == QLatin1String("frmKwibo2"))
                delete window;
        }
        screen_.reset();
        delete testing::openWindow<ScoresScreen>("frmScores1");
    }

    // Exercise 1 shown filling the first display, as the program shows it,
    // then moved to the display `which`. (The offscreen platform maximises a
    // window shown on another display to the first display's size.)
    ExerciseScreen& showOn(Display which)
    {
        screen_.reset(createExerciseScreen(exerciseOne(), game_));
        showFillingScreen(screen_.get());
        QApplication::processEvents();
        if (which != Uhd) {
            screen_->setScreen(display(which));
            QApplication::processEvents();
        }
        return *screen_;
    }

    template <class Control = QWidget>
    Control* find(const char* name, int index = -1) const
    {
        return control<Control>(screen_.get(), name, index);
    }

    const TwipsLayout& layout() const { return screen_->playAreaLayout(); }
    QRect playArea() const { return onDesktop(screen_.get(), layout().playArea()); }
    QRect answerFrame() const { return onDesktop(find("fraDier")->parentWidget(), find("fraDier")->geometry()); }

    // Plays a turn up to "Juist ?" and runs `whileOpen` on the result box,
    // which it then closes with Enter.
    void checkATurn(const std::function<void(QMessageBox&)>& whileOpen)
    {
        clickOn(find<QPushButton>("cmdStarten"));
        TestPeer::on_tmrTijd_timeout(*screen_);
        clickOn(find<ImageBox>("imgDier", 0));
        clickOn(find<ImageBox>("imgDier", 4));
        bool seen = false;
        onNextBox<QMessageBox>([&](QMessageBox& box) {
            seen = true;
            whileOpen(box);
            QTest::keyClick(&box, Qt::Key_Return);
        });
        clickOn(find<QPushButton>("cmdControleer"));
        EXPECT_TRUE(seen) << "no result box";
    }

    // Runs `act` on the next modal box of type Box once it is shown.
    template <class Box>
    static void onNextBox(std::function<void(Box&)> act)
    {
        QTimer::singleShot(0, [act] {
            auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
            if (box && box->isVisible())
                act(*box);
            else
                onNextBox<Box>(act);
        });
    }

    std::unique_ptr<ExerciseScreen> screen_;
};

TEST_F(DisplaysTest, TheExerciseScreenFillsItsDisplayAndRefitsOnAMoveToASmallerOne)
{
    ExerciseScreen& screen = showOn(FullHd);
    EXPECT_EQ(screen.geometry(), display(FullHd)->availableGeometry());
    EXPECT_DOUBLE_EQ(layout().scale(), TwipsLayout::scaleFor(display(FullHd)->availableGeometry().size()));

    screen.setScreen(display(Xga));
    QApplication::processEvents();
    EXPECT_EQ(screen.geometry(), display(Xga)->availableGeometry());
    EXPECT_DOUBLE_EQ(layout().scale(), TwipsLayout::scaleFor(display(Xga)->availableGeometry().size()));
    EXPECT_TRUE(screen.geometry().contains(playArea())) << "the play area lies whole on the small display";
}

TEST_F(DisplaysTest, TheSplashIsScaledForItsDisplayAndCentred)
{
    IntroScreen splash(game_);
    splash.Timer1.stop();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const double s = TwipsLayout::scaleFor(available.size());
    ASSERT_GT(s, 3.5);
    EXPECT_EQ(splash.size(), QSize(twips(6495, s), twips(5085, s)));
    EXPECT_LE((splash.geometry().center() - available.center()).manhattanLength(), 2);
    EXPECT_EQ(splash.Label1->font().pixelSize(), std::lround(43 * s));
    EXPECT_TRUE(splash.rect().contains(splash.FrameIntro->geometry()));
}

TEST_F(DisplaysTest, TheNameBoxTakesTheExerciseScaleAndIsCentredOverItsPlayArea)
{
    for (const Display which : {Uhd, FullHd, Xga}) {
        SCOPED_TRACE(display(which)->name().toStdString());
        showOn(which);
        bool seen = false;
        onNextBox<QInputDialog>([&](QInputDialog& box) {
            seen = true;
            EXPECT_EQ(box.font().pixelSize(), boxFont(layout().scale()).pixelSize());
            EXPECT_LE((box.frameGeometry().center() - playArea().center()).manhattanLength(), 2);
            box.reject();
        });
        EXPECT_EQ(askPlayerName(layout()), QStringLiteral("vriendje"));
        EXPECT_TRUE(seen);
    }
}

TEST_F(DisplaysTest, TheResultBoxOpensBesideTheAnswerFrameWithTheLinesOfItsText)
{
    for (const Display which : {Uhd, FullHd, Xga}) {
        SCOPED_TRACE(display(which)->name().toStdString());
        showOn(which);
        checkATurn([&](QMessageBox& box) {
            const QRect place = box.frameGeometry();
            EXPECT_EQ(box.font().pixelSize(), boxFont(layout().scale()).pixelSize());
            EXPECT_FALSE(place.intersects(answerFrame())) << "the box covers the answer frame";
            EXPECT_GT(place.left(), answerFrame().right());
            EXPECT_TRUE(playArea().contains(place)) << "the box lies over the scene";
            // The text has room for its longest line, so no sentence is broken.
            const auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(text, nullptr);
            const QFontMetrics metrics = text->fontMetrics();
            const QString lines = QString(text->text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            const int atItsWidth = metrics.boundingRect(text->contentsRect(), Qt::TextWordWrap, lines).height();
            const int unbroken = metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, lines).height();
            EXPECT_EQ(atItsWidth, unbroken) << "a sentence is broken";
            EXPECT_GE(text->height(), unbroken);
        });
    }
}

// Counts the resizes a widget receives.
class ResizeCounter : public QObject {
public:
    explicit ResizeCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Resize;
        return false;
    }
};

// A window manager resizes a result box whose text on one line is wider than
// a message box would let it be (500 px), and the box's layout is asked to
// settle again: the box keeps the size made for its text's own lines and makes
// no resize of its own in answer, however long it waits.
TEST_F(DisplaysTest, AResultBoxWiderThanAMessageBoxWrapsHoldsStillWhenTheWindowManagerResizesIt)
{
    for (const Display which : {Uhd, FullHd}) {
        SCOPED_TRACE(display(which)->name().toStdString());
        showOn(which);
        checkATurn([&](QMessageBox& box) {
            QApplication::processEvents();
            const auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(text, nullptr);
            const QSize sized = box.size();
            ASSERT_GT(sized.width(), 500) << "the text fits a wrapping message box: nothing to check";
            ASSERT_FALSE(text->wordWrap());

            ResizeCounter resizes(&box);
            box.windowHandle()->resize(QSize(500, sized.height() + 27));
            QCoreApplication::postEvent(&box, new QEvent(QEvent::LayoutRequest));
            QTest::qWait(300);
            EXPECT_LE(resizes.count, 1) << "the box resized itself in answer";
            EXPECT_EQ(box.minimumSize(), sized);
            EXPECT_EQ(box.maximumSize(), sized);
            EXPECT_FALSE(text->wordWrap()) << "the box wrapped its text again";
        });
    }
}

TEST_F(DisplaysTest, TheClosingPromptsTakeTheScaleAndAreCentredOverThePlayArea)
{
    showOn(FullHd);
    int prompts = 0;
    const std::function<void(QMessageBox&)> check = [&](QMessageBox& box) {
        ++prompts;
        EXPECT_EQ(box.font().pixelSize(), boxFont(layout().scale()).pixelSize());
        EXPECT_LE((box.frameGeometry().center() - playArea().center()).manhattanLength(), 2);
        if (prompts == 1)
            onNextBox<QMessageBox>(check);
        box.button(QMessageBox::No)->click();
    };
    onNextBox<QMessageBox>(check);
    clickOn(find("imgSluiten"));
    EXPECT_EQ(prompts, 2);
}

TEST_F(DisplaysTest, AnOpenResultBoxFollowsItsScreenWhenItShrinksOrMovesToASmallerDisplay)
{
    ExerciseScreen& screen = showOn(Uhd);
    checkATurn([&](QMessageBox& box) {
        // A window manager fits the screen to a display that became 1024 x 768.
        screen.setGeometry(QRect(display(Uhd)->geometry().topLeft(), QSize(1024, 768)));
        QApplication::processEvents();
        EXPECT_EQ(box.font().pixelSize(), boxFont(layout().scale()).pixelSize());
        EXPECT_TRUE(playArea().contains(box.frameGeometry())) << "the box stays over the play area";
        EXPECT_FALSE(box.frameGeometry().intersects(answerFrame()));

        screen.setScreen(display(Xga));
        QApplication::processEvents();
        EXPECT_TRUE(display(Xga)->availableGeometry().contains(box.frameGeometry()))
            << "the box moves with its screen to the other display";
        EXPECT_FALSE(box.frameGeometry().intersects(answerFrame()));
    });
}

// A screen shown on a small display decodes its animals no larger than that
// display can show them. Moved to a large display while the scene shows, the
// scene is drawn again as sharp as the shipped pictures decoded at its new
// size, not scaled up from the small ones.
TEST_F(DisplaysTest, AnimalsMovedToALargerDisplayAreAsSharpAsDecodedAtTheirSize)
{
    screen_.reset(createExerciseScreen(exerciseOne(), game_));
    screen_->setScreen(display(Xga));
    screen_->setGeometry(display(Xga)->availableGeometry());
    screen_->show();
    QApplication::processEvents();
    ASSERT_EQ(screen_->screen(), display(Xga));
    clickOn(find<QPushButton>("cmdStarten"));
    const QSize small = find<ImageBox>("imgDierB", 0)->shownPixels();

    screen_->setScreen(display(Uhd));
    screen_->setGeometry(display(Uhd)->availableGeometry());
    QApplication::processEvents();
    const auto* scene = find<ImageBox>("imgDierB", 0);
    const QSize large = scene->shownPixels();
    ASSERT_GT(large.width(), 2 * small.width());
    // Compared premultiplied, as they are painted: a near-transparent pixel
    // has next to no colour to tell.
    const QImage shown = scene->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(shown.size(), large);
    const QString file = TestPeer::sourcePath(*scene);
    const QImage decoded =
        readSharpestPictureAt(file, large, game_.warnings).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage scaledUp = readSharpestPictureAt(file, small, game_.warnings)
                                .scaled(large, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The largest difference of a colour or alpha level from each, over the
    // picture: a few levels of rounding at most from the file decoded anew
    // (scaled from premultiplied colours), against a hundred from the small
    // picture scaled up.
    EXPECT_LE(testing::largestLevelDifference(shown, decoded), 12);
    EXPECT_GT(testing::largestLevelDifference(shown, scaledUp), 40)
        << "the small picture scaled up is not what is shown";
}

}  // namespace
}  // namespace kwibo
