#pragma once

class QPainter;
class QRect;

namespace zorrimo {

// The keyboard's mark on a cell: a thick black ring just inside the cell's edge with a thin white
// line inside it, so it stands out on a green cell and beside the purple and yellow fields
// alike. It is drawn over the cell, after its border.
void drawFocusFrame(QPainter& painter, const QRect& cell);

} // namespace zorrimo
