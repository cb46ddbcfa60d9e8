#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <memory>
#include <set>

#include "screens/Globals.h"
#include "base/ProgramFolder.h"
#include "base/RandomSource.h"
#include "screens/ExerciseScreen.h"
#include "widgets/CaptionFrame.h"
#include "widgets/ImageBox.h"
#include "widgets/RectShape.h"

namespace kwibo {
namespace {

class ExerciseScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setProgramFolder(KWIBO_SOURCE_DIR "/assets");
        RandomSource::instance().useFixedSeed(7);
    }
    void TearDown() override { RandomSource::instance().useClock(); }

    static std::unique_ptr<ExerciseScreen> load(const ExerciseConfig& config)
    {
        return std::unique_ptr<ExerciseScreen>(createExerciseScreen(config));
    }
};

TEST_F(ExerciseScreenTest, LoadShowsScoreZeroAndHidesTheTurn)
{
    for (const ExerciseConfig* config : {&exerciseOne(), &exerciseTwo()}) {
        auto screen = load(*config);
        SCOPED_TRACE(screen->objectName().toStdString());
        EXPECT_EQ(screen->lblScore->text(), QStringLiteral("0"));
        EXPECT_TRUE(screen->fraDier->isHidden());
        for (ImageBox* scene : screen->imgDierB)
            EXPECT_TRUE(scene->isHidden());
        EXPECT_FALSE(screen->cmdStarten->isHidden());
        EXPECT_FALSE(screen->lblStarten->isHidden());
        EXPECT_TRUE(screen->fraMuziek->isHidden());
        EXPECT_TRUE(screen->fraInstellen3->isHidden());
        EXPECT_EQ(screen->img02 != nullptr, config->exerciseType == 1);
        if (screen->img02) {
            EXPECT_TRUE(screen->img02->isHidden());
            EXPECT_TRUE(screen->img02->sourcePath().endsWith(QStringLiteral("/Beeld/kwibo.gif")));
        }
        EXPECT_TRUE(screen->tmrTitel.isActive());
        EXPECT_FALSE(screen->tmrTijd.isActive());
        EXPECT_EQ(ExerciseType, config->exerciseType);
    }
}

TEST_F(ExerciseScreenTest, TitleRotatesBackAfterAsManyTicksAsCharacters)
{
    auto screen = load(exerciseOne());
    const QString start = screen->TitleText;
    ASSERT_EQ(start.size(), 41);
    EXPECT_EQ(start, QString(30, QLatin1Char(' ')) + QStringLiteral("   KWIBO  1"));

    screen->on_tmrTitel_timeout();
    EXPECT_EQ(screen->windowTitle(), start.mid(1) + start.left(1));
    for (int tick = 1; tick < 41; ++tick) {
        EXPECT_NE(screen->TitleText, start) << "tick " << tick;
        screen->on_tmrTitel_timeout();
    }
    EXPECT_EQ(screen->TitleText, start);
}

TEST_F(ExerciseScreenTest, EveryBackgroundOfItsExerciseComesUp)
{
    struct Case {
        const ExerciseConfig* config;
        std::set<QString> expected;
    };
    const Case cases[] = {
        {&exerciseOne(), {"rif1.jpg", "rif2.jpg", "rif3.jpg", "rif4.jpg", "rif5.jpg", "rif6.jpg", "rif7.jpg"}},
        {&exerciseTwo(), {"savanne1.jpg", "savanne2.jpg"}},
    };
    for (const Case& c : cases) {
        auto screen = load(*c.config);
        std::set<QString> seen;
        for (int load = 0; load < 100; ++load) {
            screen->Form_Load();
            const QString file = screen->img01->sourcePath().section(QLatin1Char('/'), -1);
            EXPECT_EQ(file, QStringLiteral("%1").arg(c.config->backgrounds[screen->RandomChoice - 1].c_str()));
            seen.insert(file);
        }
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(ExerciseScreenTest, LoadingExerciseTwoSetsTheTypeWhileOneStaysLoaded)
{
    auto one = load(exerciseOne());
    EXPECT_EQ(ExerciseType, 1);
    auto two = load(exerciseTwo());
    EXPECT_EQ(ExerciseType, 2);
    EXPECT_EQ(one->objectName(), QStringLiteral("frmKwibo"));
    EXPECT_EQ(two->objectName(), QStringLiteral("frmKwibo2"));
}

TEST_F(ExerciseScreenTest, ResetBoardClearsMarksBordersAndBoxesButKeepsTheDraw)
{
    auto screen = load(exerciseOne());
    for (int i = 0; i < 9; ++i) {
        screen->shpDier[i]->show();
        screen->shpDier[i]->setBorderColor(Qt::red);
        screen->imgDier[i]->setBorder(true);
        screen->imgDierB[i]->show();
    }
    screen->fraDier->show();
    screen->lstGetallen = QStringList{"3", "1"};
    screen->txtGetal[0] = QStringLiteral("3");
    for (int k = 0; k < 5; ++k) {
        screen->txtAntwoord[k] = QString::number(k);
        screen->txtOplossing[k] = QString::number(k);
    }

    screen->ResetBoard();

    EXPECT_TRUE(screen->fraDier->isHidden());
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(screen->shpDier[i]->isHidden());
        EXPECT_EQ(screen->shpDier[i]->borderColor(), QColor(Qt::white));
        EXPECT_FALSE(screen->imgDier[i]->hasBorder());
        EXPECT_TRUE(screen->imgDierB[i]->isHidden());
    }
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(screen->txtAntwoord[k].isEmpty());
        EXPECT_TRUE(screen->txtOplossing[k].isEmpty());
    }
    EXPECT_EQ(screen->lstGetallen, (QStringList{"3", "1"}));
    EXPECT_EQ(screen->txtGetal[0], QStringLiteral("3"));
}

// Places in pixels are the twips of the form divided by 15.
TEST_F(ExerciseScreenTest, ControlsSitAtTheirPlaces)
{
    struct Case {
        const ExerciseConfig* config;
        const char* name;
        QRect place;
    };
    const Case cases[] = {
        {&exerciseOne(), "img01", QRect(0, 0, 801, 559)},
        {&exerciseOne(), "cmdStarten", QRect(112, 56, 105, 49)},
        {&exerciseOne(), "fraDier", QRect(16, 168, 321, 321)},
        {&exerciseTwo(), "fraDier", QRect(16, 240, 321, 249)},
        {&exerciseOne(), "imgDier1", QRect(232, 32, 69, 70)},
        {&exerciseTwo(), "imgDier1", QRect(88, 104, 69, 70)},
        {&exerciseOne(), "shpDier8", QRect(16, 176, 69, 70)},
        {&exerciseOne(), "imgDierB0", QRect(664, 200, 133, 126)},
        {&exerciseTwo(), "imgDierB6", QRect(568, 416, 133, 126)},
        {&exerciseOne(), "prgBar1", QRect(88, 192, 225, 33)},
        {&exerciseOne(), "imgInfo", QRect(24, 504, 42, 42)},
        {&exerciseTwo(), "imgSluiten", QRect(216, 504, 42, 42)},
        {&exerciseOne(), "shp1", QRect(16, 496, 297, 57)},
        {&exerciseTwo(), "shp1", QRect(16, 496, 249, 57)},
        {&exerciseOne(), "fraMuziek", QRect(16, 256, 153, 233)},
        {&exerciseOne(), "fraInstellen3", QRect(104, 392, 209, 97)},
        {&exerciseOne(), "cmdMuziekKeuze", QRect(48, 200, 57, 25)},
    };
    for (const Case& c : cases) {
        auto screen = load(*c.config);
        auto* control = screen->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->geometry(), c.place) << c.config->objectName << " " << c.name;
    }
}

TEST_F(ExerciseScreenTest, ColoursFontsAndTooltipsFollowTheForm)
{
    auto screen = load(exerciseOne());
    EXPECT_EQ(screen->lblStarten->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(screen->lblStarten->font().pixelSize(), 27);
    EXPECT_TRUE(screen->lblStarten->font().bold());
    EXPECT_EQ(screen->lblScore->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_EQ(screen->lblScore->font().pixelSize(), 37);
    EXPECT_EQ(screen->cmdStarten->palette().color(QPalette::Button), QColor(255, 255, 0));
    EXPECT_EQ(screen->fraDier->background(), QColor(255, 224, 192));
    EXPECT_EQ(screen->fraDier->caption(), QStringLiteral("klik op de dieren die je zag "));
    EXPECT_EQ(load(exerciseTwo())->fraDier->background(), QColor(192, 255, 255));
    EXPECT_EQ(screen->imgMuziek2->toolTip(), QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"));
    EXPECT_EQ(screen->imgInfo->toolTip(), QStringLiteral("Over LUMOKI"));
    EXPECT_EQ(load(exerciseTwo())->imgInfo, nullptr);
}

TEST_F(ExerciseScreenTest, HigherScenePicturesLieOnTopAndMarksOverTheGrid)
{
    auto screen = load(exerciseOne());
    const auto& siblings = screen->children();
    EXPECT_LT(siblings.indexOf(screen->img01), siblings.indexOf(screen->img02));
    EXPECT_LT(siblings.indexOf(screen->img02), siblings.indexOf(screen->imgDierB[0]));
    EXPECT_LT(siblings.indexOf(screen->imgDierB[3]), siblings.indexOf(screen->imgDierB[8]));
    EXPECT_LT(siblings.indexOf(screen->imgDierB[8]), siblings.indexOf(screen->fraDier));
    const auto& inFrame = screen->fraDier->children();
    EXPECT_LT(inFrame.indexOf(screen->imgDier[4]), inFrame.indexOf(screen->shpDier[4]));
}

}  // namespace
}  // namespace kwibo

namespace kwibo {
namespace {

TEST(FormPictures, ToolbarIconsAndHandPointerAreCompiledIn)
{
    auto screen = std::unique_ptr<ExerciseScreen>(createExerciseScreen(exerciseOne()));
    for (ImageBox* icon : {screen->imgInfo, screen->imgMuziek, screen->imgMuziek2, screen->imgHelp,
                           screen->imgInstellen, screen->imgSluiten})
        EXPECT_FALSE(icon->pixmap().isNull()) << icon->objectName().toStdString();
    EXPECT_FALSE(screen->curHand->pixmap().isNull());
    EXPECT_TRUE(screen->curHand->isHidden());
    EXPECT_EQ(screen->imgDier[0]->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(screen->imgDier[0]->cursor().hotSpot(), QPoint(12, 0));
}

}  // namespace
}  // namespace kwibo
