#include "screens/AnswerFrame.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "widgets/Controls.h"
#include "widgets/Fonts.h"
#include "widgets/ImageBox.h"
#include "widgets/Palette.h"
#include "widgets/RectShape.h"
#include "widgets/StarBurst.h"
#include "widgets/VerdictBadge.h"

namespace kwibo {
namespace {

constexpr int kSlotWidth = 1035;
constexpr int kSlotHeight = 1050;
// A quarter of the slot's width at most, so that the animal stays in sight.
constexpr int kBadgeTwips = 255;

// What a screen reader says of a grid animal after the check.
QString verdictWord(SlotVerdict verdict)
{
    switch (verdict) {
    case SlotVerdict::Right:
        return QStringLiteral("goed");
    case SlotVerdict::Wrong:
        return QStringLiteral("fout");
    case SlotVerdict::Missed:
        return QStringLiteral("gemist");
    case SlotVerdict::Unpicked:
        break;
    }
    return {};
}

}  // namespace

AnswerFrame::AnswerFrame(QWidget& screen, TwipsLayout& layout, const ExerciseConfig& config, Turn& turn)
    : CaptionFrame(&screen, QStringLiteral("fraDier"), QStringLiteral("klik op de dieren die je zag "))
{
    placeFrame(layout, this, config.answerFrame, arial(15.75));
    setLook(vbColor(config.answerFrameColor), vbColor(palette::kNavy));

    const auto slotMark = [&](const QString& name, int i, const QColor& colour) {
        const TwipsPoint slot = config.gridSlots[i];
        auto* mark = layout.place(new RectShape(this, name.arg(i)), {slot.left, slot.top, kSlotWidth, kSlotHeight});
        mark->setBorderColor(colour);
        layout.setLineWidth(mark, &RectShape::setBorderWidth, 3);
        return mark;
    };
    for (int i = 0; i < config.animalCount; ++i) {
        const TwipsPoint slot = config.gridSlots[i];
        imgDier.push_back(layout.place(new ImageBox(this, QStringLiteral("imgDier%1").arg(i)),
                                       {slot.left, slot.top, kSlotWidth, kSlotHeight}));
        // Checked while picked: the pick's mark is the picture's border.
        imgDier.back()->setUse(ImageBox::Use::Toggle);
    }
    for (int i = 0; i < config.animalCount; ++i)
        shpDier.push_back(slotMark(QStringLiteral("shpDier%1"), i, vbColor(palette::kWhite)));

    cmdControleer = makeButton(layout, this, QStringLiteral("cmdControleer"), QStringLiteral("Juist ?"),
                               {config.checkButton.left, config.checkButton.top, 1335, 735},
                               arial(18, {.bold = false}), vbColor(palette::kYellow));
    makeLabel(layout, this, QStringLiteral("lbl1"), QStringLiteral("je punten :"),
              {config.scoreCaption.left, config.scoreCaption.top, 1695, 375},
              {.color = vbColor(palette::kNavy), .font = arial(15.75), .alignment = Qt::AlignRight | Qt::AlignTop});
    lblScore = makeLabel(layout, this, QStringLiteral("lblScore"), QStringLiteral("0"),
                         {config.scoreLabel.left, config.scoreLabel.top, 615, 615},
                         {.color = vbColor(palette::kDarkRed), .font = arial(27.75)});
    if (config.hasCountdown) {
        prgBar1 = layout.place(new QProgressBar(this), {1320, 2880, 3375, 495});
        prgBar1->setObjectName(QStringLiteral("prgBar1"));
        prgBar1->setRange(0, Turn::kCountdownMaximum);
        prgBar1->setValue(0);
        prgBar1->setTextVisible(false);
    }

    // A dashed frame just inside each grid slot, shown for a shown animal that
    // was not picked; the judged marks of the picks lie on the slots' edges.
    for (int i = 0; i < config.animalCount; ++i) {
        RectShape* mark = slotMark(QStringLiteral("shpGemist%1"), i, vbColor(palette::kMissedMark));
        mark->setDashed(true);
        mark->hide();
        shpGemist.push_back(mark);
    }
    // Above the frames, in each slot's top-right corner: the verdict of a
    // judged pick as a sign, which stays when its colour cannot be told.
    for (int i = 0; i < config.animalCount; ++i) {
        const TwipsPoint slot = config.gridSlots[i];
        auto* badge = layout.place(new VerdictBadge(this, QStringLiteral("shpOordeel%1").arg(i)),
                                   {slot.left + kSlotWidth - kBadgeTwips, slot.top, kBadgeTwips, kBadgeTwips});
        badge->hide();
        shpOordeel.push_back(badge);
    }
    sterren = new StarBurst(this, QStringLiteral("sterren"));

    for (int i = 0; i < config.animalCount; ++i)
        connect(imgDier[i], &ImageBox::clicked, this, [&turn, i] { turn.pick(i); });
    turn.listen(*this);
}

void AnswerFrame::phaseChanged(TurnPhase phase)
{
    if (phase == TurnPhase::Answering) {
        show();
        cmdControleer->setEnabled(true);
    } else if (phase == TurnPhase::Judged) {
        cmdControleer->setEnabled(false);
    }
}

void AnswerFrame::boardReset()
{
    hide();
    hideMissedMarks();
    for (std::size_t i = 0; i < imgDier.size(); ++i) {
        imgDier[i]->setBorder(false);
        imgDier[i]->setBorderVerdict(std::nullopt);
        imgDier[i]->setAccessibleDescription(QString());
        shpDier[i]->hide();
        shpDier[i]->setBorderColor(vbColor(palette::kWhite));
        shpOordeel[i]->hide();
    }
}

void AnswerFrame::pickMarked(int gridIndex)
{
    imgDier[gridIndex]->setBorder(true);
}

void AnswerFrame::picksJudged(const TurnJudgement& judgement)
{
    // The thick pick mark takes the verdict's colour and drops its tint, so
    // that right and wrong show at a glance beside the thin frames.
    for (const JudgedPick& pick : judgement.picks) {
        shpDier[pick.gridIndex]->show();
        shpDier[pick.gridIndex]->setBorderColor(vbColor(pick.colour));
        imgDier[pick.gridIndex]->setBorderVerdict(vbColor(pick.colour));
        shpOordeel[pick.gridIndex]->showVerdict(pick.correct ? VerdictBadge::Sign::Tick : VerdictBadge::Sign::Cross,
                                                vbColor(pick.colour));
    }
    for (std::size_t slot = 0; slot < judgement.slotVerdicts.size(); ++slot) {
        if (judgement.slotVerdicts[slot] == SlotVerdict::Missed)
            shpGemist[slot]->show();
        imgDier[slot]->setAccessibleDescription(verdictWord(judgement.slotVerdicts[slot]));
    }
    if (judgement.allFound)
        sterren->play();
}

void AnswerFrame::scoreChanged(int score)
{
    lblScore->setText(QString::number(score));
}

void AnswerFrame::countdownChanged(int value)
{
    if (prgBar1)
        prgBar1->setValue(value);
}

void AnswerFrame::hideMissedMarks()
{
    for (RectShape* mark : shpGemist)
        mark->hide();
}

}  // namespace kwibo
