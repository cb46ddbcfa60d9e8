#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <memory>

#include "support/StandIns.h"
#include "screens/AboutScreen.h"
#include "base/ProgramFolder.h"
#include "screens/Services.h"
#include "screens/ExerciseScreen.h"
#include "screens/HelpScreen.h"
#include "screens/ScoresScreen.h"
#include "widgets/Prompts.h"

namespace kwibo {
namespace {

// Answers the modal prompts as they come up, in order, and records them.
class PromptAnswerer {
public:
    explicit PromptAnswerer(std::deque<QMessageBox::StandardButton> answers) : answers_(std::move(answers))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answerOpenPrompt(); });
        timer_.start(5);
    }

    struct Prompt {
        QString title;
        QString text;
        bool yesIsDefault;
    };
    std::vector<Prompt> seen;

private:
    void answerOpenPrompt()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || answers_.empty())
            return;
        seen.push_back({box->windowTitle(), box->text(), box->defaultButton() == box->button(QMessageBox::Yes)});
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        box->button(answers_.front())->click();
        answers_.pop_front();
    }

    std::deque<QMessageBox::StandardButton> answers_;
    QTimer timer_;
};

QWidget* shownScreen(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name) && !widget->isHidden())
            return widget;
    return nullptr;
}

void closeAllScreens()
{
    closeHelpScreens();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName().startsWith(QLatin1String("frm")) && widget->objectName() != QLatin1String("frmMuziek"))
            delete widget;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class FlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setProgramFolder(KWIBO_SOURCE_DIR "/assets");
        setMediaPlayer(std::make_unique<testing::RecordingMediaPlayer>());
        setProgramEnder([this] { ++programEnds_; });
    }
    void TearDown() override
    {
        closeAllScreens();
        setProgramEnder([] { QCoreApplication::exit(0); });
    }

    int programEnds_ = 0;
};

const QString kCloseTitle = QStringLiteral("EINDE VAN 'KWIBO'.");
const QString kEasier = QStringLiteral("Wil je eens gemakkelijke oefeningen \r\nmet andere dieren oefenen ?");
const QString kScores = QStringLiteral("Wil je de 10 hoogste scores zien ?");

struct FlowCase {
    const char* label;
    const ExerciseConfig* from;
    std::deque<QMessageBox::StandardButton> answers;
    std::vector<QString> questions;
    const char* next;
};

void PrintTo(const FlowCase& c, std::ostream* os)
{
    *os << c.label;
}

class CloseFlowTest : public FlowTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(CloseFlowTest, ShowsTheNextScreenAndUnloadsTheOld)
{
    const FlowCase& c = GetParam();
    QPointer<ExerciseScreen> screen = createExerciseScreen(*c.from);
    screen->show();
    openHelpScreen();

    PromptAnswerer answerer(c.answers);
    screen->on_imgSluiten_clicked();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_EQ(answerer.seen.size(), c.questions.size());
    for (std::size_t i = 0; i < c.questions.size(); ++i) {
        EXPECT_EQ(answerer.seen[i].title, kCloseTitle);
        EXPECT_EQ(answerer.seen[i].text, c.questions[i]);
        EXPECT_TRUE(answerer.seen[i].yesIsDefault);
    }
    EXPECT_NE(shownScreen(c.next), nullptr) << c.next;
    EXPECT_TRUE(screen.isNull());
    EXPECT_EQ(openHelpScreenCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, CloseFlowTest,
    ::testing::Values(
        FlowCase{"ExerciseOneYes", &exerciseOne(), {QMessageBox::Yes}, {kEasier}, "frmKwibo2"},
        FlowCase{"ExerciseOneNoYes", &exerciseOne(), {QMessageBox::No, QMessageBox::Yes}, {kEasier, kScores},
                 "frmScores1"},
        FlowCase{"ExerciseOneNoNo", &exerciseOne(), {QMessageBox::No, QMessageBox::No}, {kEasier, kScores},
                 "frmEinde"},
        FlowCase{"ExerciseTwoYes", &exerciseTwo(), {QMessageBox::Yes}, {kScores}, "frmScores1"},
        FlowCase{"ExerciseTwoNo", &exerciseTwo(), {QMessageBox::No}, {kScores}, "frmEinde"}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.label); });

TEST_F(FlowTest, TopTenSluitenLeadsToTheThankYouScreen)
{
    QPointer<ScoresScreen> scores = &frmScores1();
    scores->show();
    scores->on_cmdSluiten_clicked();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(shownScreen("frmEinde"), nullptr);
    EXPECT_TRUE(scores.isNull());
}

TEST_F(FlowTest, HelpButtonOpensScreensAndABackgroundClickClosesThemAll)
{
    std::unique_ptr<ExerciseScreen> screen(createExerciseScreen(exerciseTwo()));
    screen->on_img01_clicked();
    EXPECT_EQ(openHelpScreenCount(), 0);

    screen->on_imgHelp_clicked();
    screen->on_imgHelp_clicked();
    EXPECT_EQ(openHelpScreenCount(), 2);
    EXPECT_NE(shownScreen("frmHelp"), nullptr);
    EXPECT_EQ(shownScreen("frmHelp")->parentWidget(), nullptr);

    screen->on_img01_clicked();
    EXPECT_EQ(openHelpScreenCount(), 0);

    screen->on_imgHelp_clicked();
    screen->on_Form_clicked();
    EXPECT_EQ(openHelpScreenCount(), 0);
}

TEST_F(FlowTest, AboutScreenHidesExerciseOneAndBringsTheSameScreenBack)
{
    QPointer<ExerciseScreen> screen = createExerciseScreen(exerciseOne());
    screen->show();
    screen->Score = 12;
    screen->on_imgInfo_clicked();

    auto* about = qobject_cast<AboutScreen*>(shownScreen("frmGebruik"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(screen->isHidden());

    about->findChild<QPushButton*>(QStringLiteral("cmdSluit"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(screen.isNull());
    EXPECT_FALSE(screen->isHidden());
    EXPECT_EQ(screen->Score, 12);
    EXPECT_EQ(shownScreen("frmGebruik"), nullptr);
}

}  // namespace
}  // namespace kwibo
