// The about screen over a stand-in exercise screen: the agreement button, its
// access key, Enter, Space, Escape and a close request bring that same screen
// back; the button has the focus and its ring when the screen opens, and Tab
// goes round; the links hand their exact addresses to the desktop, and the
// terms box takes no typing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest/QTest>

#include <cstdlib>
#include <functional>
#include <vector>

#include "screens/AboutScreen.h"
#include "screens/MakerInfo.h"
#include "widgets/Palette.h"
#include "widgets/Twips.h"

namespace kwibo {
namespace {

void click(QWidget* widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &event);
}

// A key pressed and released on the keyboard: it goes to the focused widget
// of the active window and, when that widget leaves it, on to its parents.
void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

// Whether the focus ring's colour shows along the button's left edge, half-way down.
bool ringShows(QPushButton* button)
{
    const QImage face = button->grab().toImage();
    const QColor ring = vbColor(palette::kFocusRing);
    for (int x = 0; x < face.height() / 4; ++x) {
        const QColor seen = face.pixelColor(x, face.height() / 2);
        if (std::abs(seen.red() - ring.red()) + std::abs(seen.green() - ring.green())
                + std::abs(seen.blue() - ring.blue())
            <= 24)
            return true;
    }
    return false;
}

// An exercise screen that has opened the about screen and hidden itself.
class AboutScreenTest : public ::testing::Test {
protected:
    AboutScreenTest()
    {
        exercise.setWindowTitle(QStringLiteral("oefening 1, score 7"));
        exercise.showMaximized();
        openAbout();
    }
    ~AboutScreenTest() override
    {
        delete about;
    }

    void openAbout()
    {
        about = new AboutScreen(&exercise, [this](const QUrl& url) { opened.push_back(url); });
        about->showMaximized();
        exercise.hide();
    }

    QWidget exercise;
    QPointer<AboutScreen> about;
    std::vector<QUrl> opened;
};

TEST_F(AboutScreenTest, AgreementButtonAndACloseRequestShowTheSameExerciseScreenAndClose)
{
    const struct {
        const char* way;
        std::function<void(AboutScreen&)> leave;
    } ways[] = {
        {"akkoord", [](AboutScreen& screen) { screen.cmdSluit->click(); }},
        {"close request", [](AboutScreen& screen) { EXPECT_TRUE(screen.close()); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        if (!about)
            openAbout();
        w.leave(*about);
        EXPECT_TRUE(exercise.isVisible());
        EXPECT_EQ(exercise.windowTitle(), QStringLiteral("oefening 1, score 7"));
        EXPECT_FALSE(about->isVisible());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(about.isNull());
    }
}

TEST_F(AboutScreenTest, OpensWithTheFocusAndItsRingOnTheAgreementButtonAndTabGoesRound)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(about.data()));
    EXPECT_EQ(QApplication::focusWidget(), about->cmdSluit);
    EXPECT_TRUE(ringShows(about->cmdSluit));

    type(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), about->Text2);
    EXPECT_FALSE(ringShows(about->cmdSluit)) << "the ring goes with the focus";
    type(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), about->cmdSluit);
    EXPECT_TRUE(ringShows(about->cmdSluit));
    type(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), about->Text2);
}

TEST_F(AboutScreenTest, EnterSpaceAndEscapePressTheAgreementButton)
{
    const struct {
        const char* what;
        Qt::Key key;
        bool fromTheTerms;  // Tab first takes the focus to the terms box
    } cases[] = {
        {"Enter", Qt::Key_Return, false},
        {"keypad Enter", Qt::Key_Enter, false},
        {"Space", Qt::Key_Space, false},
        {"Escape", Qt::Key_Escape, false},
        {"Enter in the terms", Qt::Key_Return, true},
        {"Escape in the terms", Qt::Key_Escape, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!about)
            openAbout();
        ASSERT_TRUE(QTest::qWaitForWindowActive(about.data()));
        if (c.fromTheTerms) {
            type(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), about->Text2);
        }
        type(c.key);
        EXPECT_TRUE(exercise.isVisible());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(about.isNull());
    }
}

TEST_F(AboutScreenTest, AltAActsAsTheAgreementButton)
{
    about->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), about.data());

    press(about, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));
    // The access key presses the button visibly and clicks it a moment later.
    EXPECT_TRUE(about->cmdSluit->isDown());
    QDeadlineTimer deadline(2000);
    while (about && !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(about.isNull());
    EXPECT_TRUE(exercise.isVisible());
}

TEST_F(AboutScreenTest, LinksHandTheirExactAddressesToTheDesktopAndTheScreenStays)
{
    click(about->lblMail);
    click(about->lblMail);
    click(about->lblURL);

    ASSERT_EQ(opened.size(), 3u);
    const QString mail = QStringLiteral("mailto:") + QString::fromUtf8(maker::kMail)
                         + QStringLiteral("?subject=Een%20bedenking,%20een%20vraagje,%20...%20voor%20LUMOKI.");
    EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded), mail);
    EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Een bedenking, een vraagje, ... voor LUMOKI."));
    EXPECT_EQ(opened[1], opened[0]);
    EXPECT_EQ(opened[2], QUrl(QString::fromUtf8(maker::kWebsite)));
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(exercise.isVisible());

    EXPECT_NE(about->lblMail->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(about->lblURL->cursor().shape(), about->lblMail->cursor().shape());
}

TEST_F(AboutScreenTest, TermsBoxScrollsButTakesNoTyping)
{
    QPlainTextEdit* terms = about->Text2;
    const QString before = terms->toPlainText();
    terms->setFocus();
    press(terms, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    press(terms, Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(terms->toPlainText(), before);

    QScrollBar* bar = terms->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the terms are longer than the box";
    bar->setValue(bar->maximum());
    EXPECT_EQ(bar->value(), bar->maximum());
}

}  // namespace
}  // namespace kwibo
