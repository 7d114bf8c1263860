#pragma once
// Looking at a page painted onto an image: where something is printed.

#include <QImage>
#include <QRect>

// The pixels in a band of the image that are not white (or nearly so).
inline int InkIn(const QImage& image, const QRect& band) {
    int ink = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 200) ++ink;
    return ink;
}
