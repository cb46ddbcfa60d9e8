/*
 * Helpers that create labels and buttons at fixed pixel places and colour widgets through their
 * palettes. The parent passed in owns the new widget, and the object name makes it findable.
 */
#include "ui/Controls.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace kwibo {

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                  const LabelLook& look)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Plain text keeps a caption such as "<b>" from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(place);
    label->setFont(look.font);
    label->setAlignment(look.alignment);
    label->setWordWrap(look.wrap);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, look.color);
    if (look.background) {
        palette.setColor(QPalette::Window, *look.background);
        // The Window colour is painted behind the label only with auto-fill on; without a
        // background the parent shows through.
        label->setAutoFillBackground(true);
    }
    label->setPalette(palette);
    // Comes after text, font and wrapping, since the size is computed from them; it replaces the
    // size in `place` and keeps the top-left corner.
    if (look.autoSize)
        label->adjustSize();
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                        const QFont& font, std::optional<QColor> face)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(font);
    if (face) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, *face);
        // Black text goes with a given face, so the caption does not take a theme colour that may
        // be unreadable on it.
        palette.setColor(QPalette::ButtonText, Qt::black);
        button->setPalette(palette);
    }
    return button;
}

void setBackground(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace kwibo
