#pragma once

#include <QtGlobal>

class QPainter;
class QRect;

namespace zorrimo {

// The keyboard's mark on a cell: a thick black ring just inside the cell's edge with a thin white
// line inside it, so it stands out on a green cell and beside the purple and yellow fields
// alike. It is drawn over the cell, after its border, on the cell's device pixels (`cell`, at
// `ratio` device pixels a logical pixel), so it is as thick on every side at every display scale.
void drawFocusFrame(QPainter& painter, const QRect& cell, qreal ratio);

} // namespace zorrimo
