#pragma once

#include <QProxyStyle>

class QFontMetrics;

namespace kwibo {

// The game's widget style: Fusion, with the indicators of check boxes and
// option buttons as large as their control's text makes them, so that they
// grow with the screen's scale like the text beside them. They are painted
// here as shapes, sharp at every size and device-pixel ratio; the space that
// takes a click grows with them.
class IndicatorStyle : public QProxyStyle {
    Q_OBJECT
public:
    IndicatorStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// The side of an indicator beside text of these metrics: a little taller than
// its capital letters.
int indicatorSide(const QFontMetrics& text);

}  // namespace kwibo
