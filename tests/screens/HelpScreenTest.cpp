// The scrolling help screen driven tick by tick on a fixture Help.txt: when
// the text starts again and "Sluiten" appears, what a broken or long file
// shows, independent screens, the pixels of a composed frame, and the text
// that a screen reader gets.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/TestPeer.h"
#include "base/RuntimeFolders.h"
#include "base/Warnings.h"
#include "widgets/FrameSurface.h"
#include "screens/HelpScreen.h"
#include "widgets/Twips.h"

namespace kwibo {
namespace {

using fixtures::TempFolder;
using fixtures::writeFile;

class HelpScreenTest : public ::testing::Test {
protected:
    // The body of a destructor runs before the members are destroyed, so the help screens are gone
    // while the folders and warnings handed to them still exist.
    ~HelpScreenTest() override
    {
        closeHelpScreens();
        // Objects given to deleteLater wait for an event loop, and no loop runs in these tests.
        // Sending the deferred deletes by hand, with nullptr for every receiver, destroys the
        // closed screens here and keeps them out of the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A help screen of the game whose program folder is `folder`.
    HelpScreen* openHelp() { return openHelpScreen(folders, warnings); }

    std::filesystem::path helpFile() const { return folder.path() / "Data" / "Help.txt"; }
    void writeHelp(const std::string& bytes) const { writeFile(helpFile(), bytes); }

    // The timeout handler is called directly, so a test decides exactly how many ticks pass and
    // never waits for the real timer.
    static void tick(HelpScreen* help, int times)
    {
        for (int i = 0; i < times; ++i)
            TestPeer::on_tmrVeld_timeout(*help);
    }

    static QImage shownFrame(const HelpScreen* help) { return TestPeer::picEinde(*help).frame().toImage(); }

    TempFolder folder;
    // Members are initialised in the order of their declaration, so this one has to stay below
    // `folder`, whose path it takes.
    const RuntimeFolders folders{folder.path()};
    Warnings warnings;
};

TEST_F(HelpScreenTest, OneLineStartsAgainOnceItsTopHasPassedMinus25AndSluitenStays)
{
    writeHelp("Welkom bij Kwibo\r\n");
    HelpScreen* help = openHelp();
    EXPECT_EQ(help->windowTitle(), QStringLiteral("   UITLEG  BIJ  KWIBO"));
    const QPoint home = twips(TwipsPoint{3000, 2400});
    EXPECT_EQ(help->pos(), home);
    // The screen is moved away from its opening place so that the restart can be seen to bring it
    // back.
    help->move(home + QPoint(200, 150));

    // On tick k the line's top is 18 + 281 - (k - 1): -25 on tick 325, -26 on tick 326.
    tick(help, 325);
    EXPECT_TRUE(TestPeer::cmdEinde(*help).isHidden());
    EXPECT_EQ(help->pos(), home + QPoint(200, 150));

    tick(help, 1);
    EXPECT_FALSE(TestPeer::cmdEinde(*help).isHidden());
    EXPECT_TRUE(TestPeer::tmrVeld(*help).isActive());
    // Tick 326 draws with the offset at 281 - 325 = -44, which puts the top at 18 - 44 = -26 and
    // sets off the restart. The offset then stands at 280, one less than the 281 of a newly opened
    // screen.
    EXPECT_EQ(TestPeer::ScrollOffset(*help), 280);
    EXPECT_EQ(help->pos(), home);
    EXPECT_EQ(shownFrame(help).pixelColor(0, 0), QColor(Qt::black)) << "the restart shows the cleared buffer";

    // The next pass starts one pixel higher and so ends one tick sooner.
    tick(help, 324);
    EXPECT_FALSE(TestPeer::cmdEinde(*help).isHidden());
    EXPECT_EQ(TestPeer::ScrollOffset(*help), -44);
    tick(help, 1);
    EXPECT_EQ(TestPeer::ScrollOffset(*help), 280);
}

TEST_F(HelpScreenTest, EmptyFileNeverShowsSluiten)
{
    writeHelp("");
    HelpScreen* help = openHelp();
    // A file of one line would have started again three times within 1000 ticks. Without lines
    // there is no top to pass -25, so the button stays hidden while the timer runs on.
    tick(help, 1000);
    EXPECT_EQ(TestPeer::HelpLines(*help).size(), 0u);
    EXPECT_TRUE(TestPeer::tmrVeld(*help).isActive());
    EXPECT_TRUE(TestPeer::cmdEinde(*help).isHidden());
}

TEST_F(HelpScreenTest, MissingOrUnreadableFileShowsTheGradientWithSluitenAtOnce)
{
    // The order of the cases matters: the directory made for the second one stays in place of
    // Help.txt, so the missing file has to be tried first. A directory exists under that name but
    // cannot be read as a file.
    const struct { const char* name; bool directoryInItsPlace; } cases[] = {{"missing", false}, {"unreadable", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.directoryInItsPlace)
            std::filesystem::create_directories(helpFile());
        HelpScreen* help = openHelp();
        EXPECT_FALSE(TestPeer::cmdEinde(*help).isHidden());
        EXPECT_FALSE(TestPeer::tmrVeld(*help).isActive());
        EXPECT_EQ(shownFrame(help).pixelColor(0, 0), QColor(0, 0, 255));
        TestPeer::on_cmdEinde_clicked(*help);
        EXPECT_EQ(openHelpScreenCount(), 0);
    }
}

TEST_F(HelpScreenTest, LongFileShowsItsFirst3000Lines)
{
    std::string text;
    // One line more than the screen keeps, so that the last line held must be number 3000 and not
    // 3001.
    for (int i = 1; i <= 3001; ++i)
        text += "regel " + std::to_string(i) + "\r\n";
    writeHelp(text);
    HelpScreen* help = openHelp();
    ASSERT_EQ(TestPeer::HelpLines(*help).size(), 3000u);
    EXPECT_EQ(TestPeer::HelpLines(*help).back(), QStringLiteral("regel 3000"));
}

TEST_F(HelpScreenTest, HelpScreensScrollAndCloseIndependently)
{
    writeHelp("een\r\ntwee\r\n");
    // A QPointer becomes null when its object is destroyed, which lets the end of the test tell a
    // closed screen from a deleted one.
    QPointer<HelpScreen> first = openHelp();
    QPointer<HelpScreen> second = openHelp();
    QPointer<HelpScreen> third = openHelp();
    EXPECT_EQ(openHelpScreenCount(), 3);

    tick(first, 5);
    tick(second, 2);
    // Each tick lowers the offset by one from 281, so 5 ticks give 276 and 2 give 279, while the
    // third screen has had none.
    EXPECT_EQ(TestPeer::ScrollOffset(*first), 276);
    EXPECT_EQ(TestPeer::ScrollOffset(*second), 279);
    EXPECT_EQ(TestPeer::ScrollOffset(*third), 281);

    TestPeer::on_cmdEinde_clicked(*third);
    EXPECT_EQ(openHelpScreenCount(), 2);
    EXPECT_TRUE(TestPeer::tmrVeld(*first).isActive());

    // A close request from the window manager closes that one screen alone, as its button does.
    EXPECT_TRUE(second->close());
    EXPECT_EQ(openHelpScreenCount(), 1);
    // A closed screen is deleted later, not at once, so `second` can still be read here. It
    // becomes null only when the deferred deletes are sent below.
    EXPECT_FALSE(TestPeer::tmrVeld(*second).isActive());
    EXPECT_TRUE(TestPeer::tmrVeld(*first).isActive());

    closeHelpScreens();
    EXPECT_EQ(openHelpScreenCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(third.isNull());
    // Closing again with no screen left open must do no harm, since the fixture's destructor does
    // the same once more.
    closeHelpScreens();
}

TEST_F(HelpScreenTest, FrameShowsTheTextOverABlueToBlackGradient)
{
    writeHelp("KWIBO\r\nWelkom bij het geheugenspel\r\n");
    HelpScreen* help = openHelp();
    // Tick 50 draws the first line with its top at 250 and the second at 268, both white.
    tick(help, 50);
    const QImage frame = shownFrame(help);
    // At 15 twips to a pixel the frame is 561 by 281 pixels.
    ASSERT_EQ(frame.size(), twips(TwipsRect{0, 0, 8415, 4215}).size());

    EXPECT_EQ(frame.pixelColor(0, 0), QColor(0, 0, 255));
    const QColor bottom = frame.pixelColor(0, frame.height() - 1);
    EXPECT_EQ(bottom.red() + bottom.green(), 0);
    // The gradient may stop just short of full black on the last row, so a trace of blue is
    // allowed, but no red or green.
    EXPECT_LE(bottom.blue(), 2);

    int whitePixels = 0;
    int whitePixelsOutsideTheLines = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixelColor(x, y) == QColor(Qt::white))
                ++(y >= 250 && y < 286 ? whitePixels : whitePixelsOutsideTheLines);
    EXPECT_GT(whitePixels, 100);
    EXPECT_EQ(whitePixelsOutsideTheLines, 0);
}

TEST_F(HelpScreenTest, ALongLineShowsItsMiddleWhereTheWholeLineIsCentred)
{
    // 1206 characters around the word MIDDEN; its 500 middle characters are
    // `middle`, which the screen centres as it would centre the whole line.
    const std::string middle = std::string(247, 'm') + "MIDDEN" + std::string(247, 'm');
    // Each call writes the file anew before it opens a screen, because the text is read at
    // opening. The 50 ticks are the same for all three lines, so the frames can be compared pixel
    // by pixel, and the frame is taken before the screen closes.
    const auto frameOf = [this](const std::string& line) {
        writeHelp(line + "\r\n");
        HelpScreen* help = openHelp();
        tick(help, 50);
        const QImage frame = shownFrame(help);
        help->close();
        return frame;
    };

    const QImage longLine = frameOf(std::string(353, 'm') + middle + std::string(353, 'm'));
    const QImage middleOnly = frameOf(middle);
    const QImage withoutTheWord = frameOf(std::string(500, 'm'));

    // Without this check the comparison below would also pass if the middle of the line lay out of
    // sight or no text was drawn.
    EXPECT_NE(middleOnly, withoutTheWord) << "the word is in sight in the middle of the screen";
    EXPECT_EQ(longLine, middleOnly);
}

TEST_F(HelpScreenTest, AReaderGetsTheLinesOfTheFileInOrderAsOneReadOnlyText)
{
    // The byte EB is the letter ë in a single-byte Western encoding and has to reach the reader as
    // U+00EB. The line break after the last line adds no empty fifth line.
    writeHelp("Welkom bij Kwibo\r\n\r\nKijk goed naar de dieren.\r\nZo\xEB telt mee\r\n");
    HelpScreen* help = openHelp();
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(help->findChild<QWidget*>("picEinde"));
    ASSERT_NE(text, nullptr);

    EXPECT_EQ(text->role(), QAccessible::StaticText);
    EXPECT_EQ(text->text(QAccessible::Name), QStringLiteral("Uitleg"));
    EXPECT_TRUE(text->state().readOnly);
    EXPECT_FALSE(text->state().editable);
    QAccessibleTextInterface* reading = text->textInterface();
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->text(0, reading->characterCount()),
              QStringLiteral("Welkom bij Kwibo\n\nKijk goed naar de dieren.\nZo\u00EB telt mee"));

    // Line by line, as a reader walks through it, the empty line included.
    std::vector<QString> lines;
    // Each line runs up to and including its line break, so its end is the start of the next.
    // "Welkom bij Kwibo" has 16 characters and spans 0 to 17, and the empty line spans 17 to 18.
    // The last line has no break, and its end equals the character count, which ends the loop.
    for (int offset = 0; offset < reading->characterCount();) {
        int start = -1;
        int end = -1;
        lines.push_back(reading->textAtOffset(offset, QAccessible::LineBoundary, &start, &end).remove('\n'));
        ASSERT_EQ(start, offset);
        // An end that did not move forward would keep the loop going for ever, so the test stops
        // here instead.
        ASSERT_GT(end, offset);
        offset = end;
    }
    const std::vector<QString> fileLines{QStringLiteral("Welkom bij Kwibo"), QString(),
                                         QStringLiteral("Kijk goed naar de dieren."), QStringLiteral("Zo\u00EB telt mee")};
    EXPECT_EQ(lines, fileLines);
}

}  // namespace
}  // namespace kwibo
