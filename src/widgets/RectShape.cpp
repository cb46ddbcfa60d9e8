#include "widgets/RectShape.h"

#include <QPainter>

#include "widgets/Palette.h"
#include "widgets/Twips.h"

namespace kwibo {

RectShape::RectShape(QWidget* parent, const QString& name, const QRect& place)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(place);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectShape::setBorder(const QColor& color, int width)
{
    borderColor_ = color;
    borderWidth_ = width;
    update();
}

void RectShape::setBorderColor(const QColor& color)
{
    borderColor_ = color;
    update();
}

void RectShape::setFill(const QColor& color)
{
    fill_ = color;
    update();
}

void RectShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (fill_)
        painter.fillRect(rect(), *fill_);
    if (borderWidth_ > 0) {
        const int half = borderWidth_ / 2;
        painter.setPen(QPen(borderColor_, borderWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(half, half, -half - 1, -half - 1));
    }
}

}  // namespace kwibo

namespace kwibo {

std::pair<RectShape*, RectShape*> makePlayAreaEdge(QWidget* form)
{
    auto* bottom = new RectShape(form, QStringLiteral("Line1"), QRect(twipsPoint(0, 8400), QSize(twips(12000), 2)));
    bottom->setFill(vbColor(palette::kWhite));
    auto* right = new RectShape(form, QStringLiteral("Line2"), QRect(twipsPoint(12000, 0), QSize(2, twips(8400))));
    right->setFill(vbColor(palette::kMenuBar));
    return {bottom, right};
}

}  // namespace kwibo
