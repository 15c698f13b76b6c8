#pragma once

#include <QLabel>
#include <QRectF>
#include <functional>

#include "turn_direction.h"
#include "twips_placed.h"

class QPainter;

namespace zorrimo {

// One cell label of the board, lblVakje(index): a green square with a thin border and its
// number centred, 540 twips square, drawn on whole device pixels at every display scale. It
// reports a mouse press the moment the button goes down.
//
// Assistive tools read the cell as "Vakje i: number", with ", op zijn plaats" added while the
// number shows in bold. A shown cell offers them two actions, "Links draaien" and "Rechts
// draaien", which ask for the same turn as the keys.
class CellLabel final : public TwipsPlaced<QLabel> {
public:
    // A press of the left button turns left, of the right or middle button right.
    using MouseDown = std::function<void(int index, TurnDirection direction)>;
    // A turn asked for without the mouse.
    using TurnRequest = std::function<void(int index, TurnDirection direction)>;

    CellLabel(int index, QWidget* parent);

    int index() const { return index_; }
    void setMouseDown(MouseDown handler) { mouseDown_ = std::move(handler); }
    void setTurnRequest(TurnRequest handler) { turnRequest_ = std::move(handler); }
    void requestTurn(TurnDirection direction);

    // The keyboard cursor's frame, drawn over the cell.
    void setFocusFrame(bool on);
    bool hasFocusFrame() const { return focusFrame_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The green square, its border and the keyboard's focus frame on the cell's device pixels; gives the
    // square in logical coordinates, for what is drawn over it.
    QRectF paintFace(QPainter& painter) const;
    void paintCaption(QPainter& painter, const QRectF& face) const;

    int index_;
    MouseDown mouseDown_;
    TurnRequest turnRequest_;
    bool focusFrame_ = false;
};

} // namespace zorrimo
