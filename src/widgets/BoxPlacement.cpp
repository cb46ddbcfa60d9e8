#include "widgets/BoxPlacement.h"

#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "widgets/Prompts.h"

namespace kwibo {
namespace {

// The room between the part of the play area kept in sight and the box.
constexpr int kGapTwips = 240;

// The rectangle moved into `bounds` as far as it sticks out; one larger than
// the bounds keeps its top-left corner in them.
QRect keptWithin(QRect rect, const QRect& bounds)
{
    rect.moveLeft(std::max(bounds.left(), std::min(rect.left(), bounds.right() + 1 - rect.width())));
    rect.moveTop(std::max(bounds.top(), std::min(rect.top(), bounds.bottom() + 1 - rect.height())));
    return rect;
}

}  // namespace

BoxPlacement::BoxPlacement(QWidget* box, const TwipsLayout& opener, std::optional<TwipsRect> keepInSight)
    : box_(box), opener_(opener), keepInSight_(keepInSight), openerScreen_(opener.screen())
{
    if (openerScreen_)
        openerScreen_->installEventFilter(this);
}

void BoxPlacement::prepare()
{
    preparedScale_ = opener_.scale();
    box_->setFont(boxFont(preparedScale_));
}

void BoxPlacement::keepTheLinesOfTheText()
{
    // A message box wraps text wider than 500 (at most 1000) pixels; its lines
    // are made for the text's own breaks, so the box is made as wide as its
    // longest line, as long as that fits most of the display's width.
    auto* box = qobject_cast<QMessageBox*>(box_);
    auto* text = box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
    const QScreen* display = box_->screen();
    if (!text || !text->wordWrap() || !display)
        return;
    text->setWordWrap(false);
    box->layout()->activate();
    const QSize unbroken = box->layout()->totalMinimumSize();
    if (unbroken.width() > display->availableGeometry().width() * 3 / 4) {
        text->setWordWrap(true);
        return;
    }
    box->setFixedSize(unbroken);
}

const QScreen* BoxPlacement::openerDisplay() const
{
    return openerScreen_ ? openerScreen_->screen() : nullptr;
}

void BoxPlacement::sizeAndPlace()
{
    if (!openerScreen_)
        return;
    keepTheLinesOfTheText();
    sizedFor_ = openerDisplay();
    watchDisplay();
    place();
}

void BoxPlacement::place()
{
    const QRect playArea = opener_.playArea().translated(openerScreen_->mapToGlobal(QPoint()));
    const QSize size = box_->frameGeometry().size();
    QRect target({}, size);
    if (keepInSight_) {
        // Right of the part kept in sight, in the middle of the room up to the
        // play area's right edge, at the height of that part's middle.
        const QRect kept = opener_.pixels(*keepInSight_).translated(playArea.topLeft());
        const int roomLeft = kept.right() + 1 + opener_.pixels(kGapTwips);
        const int room = playArea.right() + 1 - roomLeft;
        target.moveTopLeft({roomLeft + std::max(0, (room - size.width()) / 2), kept.center().y() - size.height() / 2});
    } else {
        target.moveCenter(playArea.center());
    }
    if (const QScreen* display = openerDisplay())
        target = keptWithin(target, display->availableGeometry());
    box_->move(target.topLeft());
}

void BoxPlacement::watchDisplay()
{
    QWindow* window = openerScreen_->windowHandle();
    if (watchingDisplay_ || !window)
        return;
    watchingDisplay_ = true;
    auto watchScreen = [this](QScreen* display) {
        if (display)
            connect(display, &QScreen::availableGeometryChanged, this, &BoxPlacement::placeLater);
    };
    watchScreen(window->screen());
    connect(window, &QWindow::screenChanged, this, [this, watchScreen](QScreen* display) {
        watchScreen(display);
        placeLater();
    });
}

bool BoxPlacement::eventFilter(QObject*, QEvent* event)
{
    // The screen moved or changed size.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        placeLater();
    return false;
}

void BoxPlacement::placeLater()
{
    // The screen lays out its play area on the same event, after this filter
    // has seen it: the box follows once that is done.
    if (pending_ || !box_->isVisible())
        return;
    pending_ = true;
    QMetaObject::invokeMethod(this, &BoxPlacement::follow, Qt::QueuedConnection);
}

void BoxPlacement::follow()
{
    pending_ = false;
    if (!box_->isVisible() || !openerScreen_)
        return;
    if (opener_.scale() == preparedScale_ && openerDisplay() == sizedFor_) {
        place();
        return;
    }
    prepare();
    if (auto* box = qobject_cast<QMessageBox*>(box_))
        box->setText(box->text());  // a message box sizes itself anew on new text
    else
        box_->adjustSize();
    sizeAndPlace();
}

}  // namespace kwibo
