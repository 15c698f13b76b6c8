#pragma once

#include <QLabel>
#include <QList>
#include <QRectF>

#include "board.h"
#include "twips_placed.h"

class QPainter;
class QRect;

namespace zorrimo {

// The face the board's cells and the help example's cells share: a square of its back colour,
// 540 twips, with an edge and its caption centred in Arial 20.25, drawn on whole device pixels
// at every display scale; the keyboard's focus frame over it; and what assistive tools see. A
// disabled cell shows its caption greyed (etched, with a light edge below and right of the
// strokes) and no focus frame.
//
// Assistive tools read a cell as a label by the name it gives and turn it through one action for
// each of its turns, "Links draaien" and "Rechts draaien", each with its key, while it can be
// turned; an action asks for the turn as its key does.
class CellFace : public TwipsPlaced<QLabel> {
public:
    // The keyboard's frame, drawn over the cell.
    void setFocusFrame(bool on);
    bool hasFocusFrame() const { return focusFrame_; }

    // Whether assistive tools see the cell as a cell; otherwise it is a plain label to them.
    virtual bool isAccessibleCell() const { return true; }
    // What assistive tools read: the cell's place, number and state.
    virtual QString spokenName() const = 0;
    // The turns the cell offers, and whether it can be turned now.
    virtual QList<TurnDirection> turns() const = 0;
    virtual bool turnable() const = 0;
    // A turn asked for without the mouse.
    virtual void requestTurn(TurnDirection direction) = 0;

protected:
    CellFace(const QString& text, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    // The edge inside the square, over its back colour, on the cell's device pixels.
    virtual void paintEdge(QPainter& painter, const QRect& face, qreal ratio) const = 0;

private:
    // The square, its edge and the focus frame; gives the square in logical coordinates.
    QRectF paintFace(QPainter& painter) const;
    void paintCaption(QPainter& painter, const QRectF& face) const;

    bool focusFrame_ = false;
};

} // namespace zorrimo
