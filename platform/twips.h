#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace zorrimo {

// The layout is drawn in twips, 1440 to the inch: 15 twips a pixel at 96 dpi. Qt scales the
// pixels for high-DPI screens.
constexpr double kTwipsPerPixel = 15.0;

inline int twipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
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
