#pragma once

#include <QImage>
#include <QRgb>

#include <algorithm>
#include <cstdlib>

namespace kwibo::testing {

// The largest difference of one colour or alpha level between two pictures
// of the same size, over all their pixels: a few levels where they differ by
// rounding, a hundred where one is soft or has other shapes.
inline int largestLevelDifference(const QImage& a, const QImage& b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return most;
}

}  // namespace kwibo::testing
