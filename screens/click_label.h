#pragma once

#include "cell_face.h"

namespace zorrimo {

// A cell of the help screen's example that reports a click: the left mouse button pressed and
// released on it (a finger's tap too, which Qt makes into that press and release), a key of a left
// turn on the board (L or Space) while it has the keyboard focus, or an assistive tool's "Links
// draaien". Assistive tools read it as "Vakje n" by the number it
// shows, with ", nu aan de beurt" while it is the one to click. It shows its back colour in a
// sunken edge. A disabled label gets no mouse or key events, so it never reports one.
class ClickLabel : public CellFace {
    Q_OBJECT
public:
    ClickLabel(const QString& text, QWidget* parent);

    // The click of a key or an assistive tool, which also shows the focus frame. A disabled or
    // hidden label reports none.
    void clickWithoutMouse();

    QString spokenName() const override;
    // The example turns only to the left: its one click is the board's left turn.
    QList<TurnDirection> turns() const override { return {TurnDirection::Left}; }
    bool turnable() const override { return isEnabled() && isVisible(); }
    void requestTurn(TurnDirection direction) override;

signals:
    void clicked(bool byKey);

protected:
    void paintEdge(QPainter& painter, const QRect& face, qreal ratio) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace zorrimo
