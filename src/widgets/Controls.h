#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <optional>

#include "widgets/Twips.h"
#include "widgets/TwipsLayout.h"

class QLabel;
class QPushButton;
class QWidget;

namespace kwibo {

class CaptionFrame;

struct LabelLook {
    QColor color;
    FontSpec font;
    std::optional<QColor> background = std::nullopt;  // none: transparent
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool autoSize = false;  // grows or shrinks to its text, keeping its left edge
    bool wrap = false;
    bool outline = false;  // a thin dark outline keeps the text readable over a picture
};

// A label that always shows its text as plain text, never as markup, placed
// and sized by the screen's layout.
QLabel* makeLabel(TwipsLayout& layout, QWidget* parent, const QString& name, const QString& text,
                  const TwipsRect& place, const LabelLook& look);

// A push button placed by the layout; with a face colour it shows that colour
// like a graphical button.
QPushButton* makeButton(TwipsLayout& layout, QWidget* parent, const QString& name, const QString& text,
                        const TwipsRect& place, const FontSpec& font, std::optional<QColor> face = std::nullopt);

// Makes the keys press the button while it is enabled and shown within
// `area`, a window or a panel of it, wherever the focus lies in that area,
// unless the focused control uses the key itself.
void pressOnKeys(QWidget* area, QPushButton* button, const QList<int>& keys);
// Makes Enter press the button that way, as a dialog's default button does;
// Qt gives other windows none.
void pressOnEnter(QWidget* area, QPushButton* button);

// Places a frame with its caption's font; its edge lines grow with the layout's scale.
void placeFrame(TwipsLayout& layout, CaptionFrame* frame, const TwipsRect& place, const FontSpec& font);

// Fills a widget's background with a solid colour.
void setBackground(QWidget* widget, const QColor& color);

}  // namespace kwibo
