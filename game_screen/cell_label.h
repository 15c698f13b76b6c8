#pragma once

#include <functional>

#include "cell_face.h"
#include "turn_direction.h"

namespace zorrimo {

// One cell label of the board, lblVakje(index): a green square with a thin border and its number
// centred. It reports a mouse press the moment the button goes down, and a finger's tap (a left
// turn) or held press (a right turn) as the mouse's (touch_press.h).
//
// Assistive tools read the cell as "Vakje i: number", with ", op zijn plaats" added while the
// number shows in bold. A shown cell offers them two actions, "Links draaien" and "Rechts
// draaien", which ask for the same turn as the keys. Label 0 only holds N: they see a plain label.
class CellLabel final : public CellFace {
public:
    // A press of the left button turns left, of the right or middle button right.
    using MouseDown = std::function<void(int index, TurnDirection direction)>;
    // A turn asked for without the mouse.
    using TurnRequest = std::function<void(int index, TurnDirection direction)>;

    CellLabel(int index, QWidget* parent);

    int index() const { return index_; }
    void setMouseDown(MouseDown handler) { mouseDown_ = std::move(handler); }
    void setTurnRequest(TurnRequest handler) { turnRequest_ = std::move(handler); }

    bool isAccessibleCell() const override { return index_ != 0; }
    QString spokenName() const override;
    QList<TurnDirection> turns() const override { return {TurnDirection::Left, TurnDirection::Right}; }
    // Only a cell of the board on screen can be pressed, as with the mouse.
    bool turnable() const override { return isVisible(); }
    void requestTurn(TurnDirection direction) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEdge(QPainter& painter, const QRect& face, qreal ratio) const override;

private:
    int index_;
    MouseDown mouseDown_;
    TurnRequest turnRequest_;
};

} // namespace zorrimo
