/*
 * Connects the spoken guide to the controls and the turn; the constructor runs it after those
 * controls exist and before Form_Load, so the guide already listens at the first reload.
 */
#include "screens/ExerciseScreen.h"

#include <QLabel>
#include <QShortcut>

#include "screens/AnswerFrame.h"
#include "screens/MusicIcon.h"
#include "screens/SpokenGuide.h"
#include "widgets/FullScreen.h"

namespace kwibo {

void ExerciseScreen::buildGuide()
{
    guide_ = new SpokenGuide(*this, game_.sounds());
    guide_->listenForClicks(*lblStarten, *fraDier);
    turn_.listen(*guide_);
    auto* hearAgain = new QShortcut(QKeySequence(Qt::Key_H), this);
    hearAgain->setObjectName(QStringLiteral("hearAgainKey"));
    // Holding H down asks for one repeat, not a stream.
    hearAgain->setAutoRepeat(false);
    connect(hearAgain, &QShortcut::activated, guide_, &SpokenGuide::again);
    addFullScreenKey(*this);
    musicIcon_ = new MusicIcon(*imgMuziek, game_.player());
}

}  // namespace kwibo
