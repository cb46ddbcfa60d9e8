/*
 * Keeps a list of controls with their unscaled places and fonts, and lays them out again when the
 * scale or origin changes. Registering a control lays it out at once; apply() later goes through
 * all entries and then runs the adjustments. With followWindowSize(), a SizeWatch sees the
 * screen's events and calls fitToScreen(), which works out scale and origin; setScale() calls
 * apply() directly.
 */
#include "widgets/TwipsLayout.h"

#include <QLabel>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace kwibo {

// Fits a layout whenever its screen is shown or resized while shown, and
// when the screen's window moves to another display. The layout owns it
// alone: it is no child of the screen.
class TwipsLayout::SizeWatch : public QObject {
public:
    SizeWatch(QWidget* screen, TwipsLayout& layout) : screen_(screen), layout_(layout)
    {
        screen->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            layout_.fitToScreen();
            // Tried at each Show, because the screen may have no window handle before then.
            watchDisplay();
        } else if (event->type() == QEvent::Resize && screen_->isVisible()) {
            layout_.fitToScreen();
        }
        // Lets the event go on to the screen itself.
        return false;
    }

private:
    void watchDisplay()
    {
        QWindow* window = screen_->windowHandle();
        if (watching_ || !window)
            return;
        // Keeps a later Show from connecting again, which would lay everything out twice for one
        // move.
        watching_ = true;
        connect(window, &QWindow::screenChanged, this, [this] { layout_.fitToScreen(true); });
    }

    QWidget* screen_;
    TwipsLayout& layout_;
    bool watching_ = false;
};

TwipsLayout::TwipsLayout(QWidget* screen) : screen_(screen) {}

// Defined here because the unique_ptr can delete a SizeWatch only where that class is complete.
TwipsLayout::~TwipsLayout() = default;

double TwipsLayout::scaleFor(QSize client)
{
    const double byWidth = client.width() * kTwipsPerPixel / kPlayWidth;
    const double byHeight = client.height() * kTwipsPerPixel / kPlayHeight;
    // The tighter direction decides: 1600 x 900 gives min(2, 1.607) = 1.607. At 400 x 200 the
    // floor of 0.5 wins, and the play area is then higher than the screen.
    return std::max(kSmallestScale, std::min(byWidth, byHeight));
}

void TwipsLayout::placeControl(QWidget* control, TwipsRect where)
{
    Entry& entry = entryFor(control);
    entry.place = where;
    layOut(entry);
}

void TwipsLayout::setFont(QWidget* control, const FontSpec& font)
{
    Entry& entry = entryFor(control);
    entry.font = font;
    layOut(entry);
}

void TwipsLayout::fitToText(QLabel* label)
{
    Entry& entry = entryFor(label);
    entry.fitText = true;
    layOut(entry);
}

void TwipsLayout::onApply(std::function<void()> adjust)
{
    // Runs at once, so what it uses must be ready now and stay valid for later layouts. It must
    // not call onApply() itself, as that would grow the list while apply() walks it.
    adjust();
    adjustments_.push_back(std::move(adjust));
}

TwipsLayout::Entry& TwipsLayout::entryFor(QWidget* control)
{
    // One entry per control, so its place, font and text fit are kept together and a second call
    // replaces the first.
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [control](const Entry& entry) { return entry.control == control; });
    if (found != entries_.end())
        return *found;
    Entry& added = entries_.emplace_back();
    added.control = control;
    // The reference holds until the next entry is added, which may move the vector.
    return added;
}

QRect TwipsLayout::pixels(const TwipsRect& where) const
{
    return twips(where, scale_);
}

QRect TwipsLayout::playArea() const
{
    return {origin_, QSize(pixels(kPlayWidth), pixels(kPlayHeight))};
}

void TwipsLayout::layOut(const Entry& entry) const
{
    QWidget* control = entry.control;
    // The control was deleted; its entry stays in the list and is skipped.
    if (!control)
        return;
    // The font comes before the place and the text fit last, since adjustSize() measures with the
    // new font and replaces the size that setGeometry() gave.
    if (entry.font)
        control->setFont(scaledFont(*entry.font, scale_));
    if (entry.place) {
        const QPoint offset = control->parentWidget() == screen_ ? origin_ : QPoint();
        control->setGeometry(pixels(*entry.place).translated(offset));
    }
    // The cast holds because only fitToText() sets this flag, and it takes a QLabel.
    if (entry.fitText)
        static_cast<QLabel*>(control)->adjustSize();
}

void TwipsLayout::followWindowSize()
{
    if (!sizeWatch_)
        sizeWatch_ = std::make_unique<SizeWatch>(screen_, *this);
}

void TwipsLayout::setScale(double scale)
{
    apply(scale, {});
}

void TwipsLayout::fitToScreen(bool force)
{
    const QSize client = screen_->size();
    const double scale = scaleFor(client);
    // A client of 1600 x 900 has a play area 1286 wide, so the origin is ((1600 - 1286) / 2, 0) =
    // (157, 0). When the play area is larger than the client, 0 keeps its top-left corner in
    // sight.
    const QPoint origin(std::max(0, (client.width() - twips(kPlayWidth, scale)) / 2),
                        std::max(0, (client.height() - twips(kPlayHeight, scale)) / 2));
    if (force || scale != scale_ || origin != origin_)
        apply(scale, origin);
}

void TwipsLayout::apply(double scale, QPoint origin)
{
    // Set before the loops, as layOut() and the adjustments read the scale and origin from the
    // members.
    scale_ = scale;
    origin_ = origin;
    for (const Entry& entry : entries_)
        layOut(entry);
    for (const auto& adjust : adjustments_)
        adjust();
}

}  // namespace kwibo
