#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace zorrimo {

// The layout is drawn in twips, 1440 to the inch: 15 twips a pixel at 96 dpi. This is the one
// place where twips become pixels: logical pixels, which Qt scales for high-DPI screens, or the
// device pixels of a screen of `ratio` device pixels a logical pixel.
constexpr double kTwipsPerPixel = 15.0;

inline int twipsToDevicePixels(double twips, double ratio)
{
    return static_cast<int>(std::lround(twips * ratio / kTwipsPerPixel));
}
inline int twipsToPixels(double twips) { return twipsToDevicePixels(twips, 1.0); }
inline QPoint twipsToPoint(double left, double top) { return {twipsToPixels(left), twipsToPixels(top)}; }
inline QSize twipsToSize(double width, double height)
{
    return {twipsToPixels(width), twipsToPixels(height)};
}
// Each edge is rounded on its own, so controls that meet in twips meet in pixels.
inline QRect twipsToRect(double left, double top, double width, double height)
{
    return {twipsToPoint(left, top), twipsToPoint(left + width, top + height) - QPoint(1, 1)};
}

} // namespace zorrimo
