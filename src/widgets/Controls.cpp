/*
 * Builds labels and buttons, leaving their place, font and line widths to a TwipsLayout and
 * putting their colours into each widget's own palette. Key handling is separate: pressOnKeys puts
 * an event filter on an area, and the filter turns a matching key press into a click of the
 * button. pressOnEnter goes the same way with two fixed keys.
 */
#include "widgets/Controls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "widgets/CaptionFrame.h"
#include "widgets/OutlinedLabel.h"

namespace kwibo {
namespace {

// Watches the key presses of an area, including those its focused controls pass up.
class KeysPressButton : public QObject {
public:
    // The area is the filter's parent and deletes it. The button is held by a plain pointer, so it
    // must exist for as long as keys can reach the area.
    KeysPressButton(QWidget* area, QPushButton* button, const QList<int>& keys)
        : QObject(area), area_(area), button_(button), keys_(keys)
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A key that cannot press the button goes on to the area as usual. A button on a hidden
        // panel inside the area counts as not visible, even while the area itself shows.
        if (!keys_.contains(key) || !button_->isVisibleTo(area_) || !button_->isEnabled())
            return false;
        button_->click();
        return true;
    }

private:
    QWidget* area_;
    QPushButton* button_;
    const QList<int> keys_;
};

}  // namespace

QLabel* makeLabel(TwipsLayout& layout, QWidget* parent, const QString& name, const QString& text,
                  const TwipsRect& place, const LabelLook& look)
{
    QLabel* label = nullptr;
    if (look.outline) {
        auto* outlined = new OutlinedLabel(parent);
        layout.setLineWidth(outlined, &OutlinedLabel::setOutlineWidth, 1);
        label = outlined;
    } else {
        label = new QLabel(parent);
    }
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(look.alignment);
    label->setWordWrap(look.wrap);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, look.color);
    if (look.background) {
        palette.setColor(QPalette::Window, *look.background);
        // A label does not paint its Window colour by itself; without this flag the parent would
        // show through.
        label->setAutoFillBackground(true);
    }
    label->setPalette(palette);
    layout.setFont(label, look.font);
    layout.place(label, place);
    // The fit depends on the text, font and wrapping, so it comes after they are set.
    if (look.autoSize)
        layout.fitToText(label);
    return label;
}

QPushButton* makeButton(TwipsLayout& layout, QWidget* parent, const QString& name, const QString& text,
                        const TwipsRect& place, const FontSpec& font, std::optional<QColor> face)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    layout.setFont(button, font);
    layout.place(button, place);
    if (face) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, *face);
        // The face no longer follows the theme, so the text must not either: a dark theme's light
        // text could vanish on it.
        palette.setColor(QPalette::ButtonText, Qt::black);
        button->setPalette(palette);
    }
    return button;
}

void pressOnKeys(QWidget* area, QPushButton* button, const QList<int>& keys)
{
    area->installEventFilter(new KeysPressButton(area, button, keys));
}

void pressOnEnter(QWidget* area, QPushButton* button)
{
    // Qt reports the main Return key and the number pad's Enter as different keys.
    pressOnKeys(area, button, {Qt::Key_Return, Qt::Key_Enter});
}

void setBackground(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void placeFrame(TwipsLayout& layout, CaptionFrame* frame, const TwipsRect& place, const FontSpec& font)
{
    layout.place(frame, place);
    layout.setFont(frame, font);
    layout.setLineWidth(frame, &CaptionFrame::setEdgeWidth, 1);
}

}  // namespace kwibo
