#include "screens/ExerciseScreen.h"

#include <QCheckBox>
#include <QLabel>
#include <QShortcut>

#include "rules/MissedAnimals.h"
#include "screens/MusicIcon.h"
#include "screens/SpokenGuide.h"
#include "widgets/CaptionFrame.h"
#include "widgets/FullScreen.h"
#include "widgets/ImageBox.h"
#include "widgets/Palette.h"
#include "widgets/RectShape.h"
#include "widgets/StarBurst.h"
#include "widgets/Twips.h"

namespace kwibo {

void ExerciseScreen::buildGuide()
{
    guide_ = new SpokenGuide(*this, game_.soundOutput(), game_.settings);
    guide_->listenForClicks(*lblStarten, *fraDier);
    auto* hearAgain = new QShortcut(QKeySequence(Qt::Key_H), this);
    hearAgain->setObjectName(QStringLiteral("hearAgainKey"));
    hearAgain->setAutoRepeat(false);
    connect(hearAgain, &QShortcut::activated, guide_, &SpokenGuide::again);
    addFullScreenKey(*this);
    musicIcon_ = new MusicIcon(*imgMuziek, game_.player());

    // A dashed frame just inside each grid slot, shown for a shown animal that
    // was not picked; the judged marks of the picks lie on the slots' edges.
    for (int i = 0; i < config_.animalCount; ++i) {
        const TwipPoint slot = config_.gridSlots[i];
        auto* mark = layout_.place(new RectShape(fraDier, QStringLiteral("shpGemist%1").arg(i)),
                                   {slot.left, slot.top, 1035, 1050});
        mark->setBorder(vbColor(palette::kMissedMark), 3);
        mark->setDashed(true);
        followScale(mark);
        mark->hide();
        shpGemist.push_back(mark);
    }
    sterren = new StarBurst(fraDier, QStringLiteral("sterren"));
}

void ExerciseScreen::showCheckMarks()
{
    for (int slot : missedAnimals(turn_.Solution(), turn_.Answers()))
        shpGemist[slot]->show();
    if (turn_.ShownCount() > 0 && turn_.CorrectCount() == turn_.ShownCount())
        sterren->play();
}

void ExerciseScreen::hideMissedMarks()
{
    for (RectShape* mark : shpGemist)
        mark->hide();
}

}  // namespace kwibo
