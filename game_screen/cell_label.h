#pragma once

#include <functional>

#include "board.h"
#include "cell_face.h"
#include "control_array.h"

namespace zorrimo {

// One cell of the board, lblVakje(index): a green square with a thin border and its number
// centred, bold when the number is home. A press of the mouse turns it the moment the button
// goes down: the left button turns left, the right and middle buttons right. A finger's tap turns
// it left and a held press right (touch_press.h).
//
// Assistive tools read the cell as "Vakje i: number", with ", op zijn plaats" added while the
// number shows in bold. A shown cell offers them two actions, "Links draaien" and "Rechts
// draaien", which turn it as the keys do. Label 0 only holds N: they see a plain label.
class CellLabel final : public CellFace {
public:
    // How a cell was pressed: the mouse or a finger hides the keyboard's frame, a key or an
    // assistive tool shows it.
    enum class PressedBy { Pointer, KeyOrAssistiveTool };
    using Press = std::function<void(int index, TurnDirection direction, PressedBy by)>;

    CellLabel(int index, QWidget* parent);

    int index() const { return index_; }
    void setPress(Press press) { press_ = std::move(press); }
    // Shows a caption and its weight.
    void showCaption(const std::string& caption, bool bold);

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
    Press press_;
};

using CellLabelArray = ControlArray<CellLabel, 0, Board::kCells - 1>;

// A number as a listener hears it: "H", which stands for 100 for lack of room, is said "100".
QString spokenNumber(const QString& caption);

} // namespace zorrimo
