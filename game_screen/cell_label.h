#pragma once

#include <QLabel>
#include <QRectF>
#include <functional>

#include "twips_placed.h"

class QPainter;

namespace zorrimo {

// One cell label of the board, lblVakje(index): a green square with a thin border and its
// number centred, 540 twips square, drawn on whole device pixels at every display scale. It
// reports a mouse press the moment the button goes down.
class CellLabel final : public TwipsPlaced<QLabel> {
public:
    // The button code of a press: 1 left, 2 right, 4 middle.
    using MouseDown = std::function<void(int index, int button)>;

    CellLabel(int index, QWidget* parent);

    int index() const { return index_; }
    void setMouseDown(MouseDown handler) { mouseDown_ = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The green square and its border on the cell's device pixels; gives the square in logical
    // coordinates, for what is drawn over it.
    QRectF paintFace(QPainter& painter) const;
    void paintCaption(QPainter& painter, const QRectF& face) const;

    int index_;
    MouseDown mouseDown_;
};

} // namespace zorrimo
