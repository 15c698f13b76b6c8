#pragma once

#include <QLabel>
#include <QRectF>

#include "twips_placed.h"

class QPainter;

namespace zorrimo {

// A cell of the help screen's example, placed in twips, that reports a click: the left mouse
// button pressed and released on it, a key of a left turn on the board (L or Space) while it has
// the keyboard focus, or an assistive tool's "Links draaien". Assistive tools read it as "Vakje n"
// by the number it shows, with ", nu aan de beurt" while it is the one to click. It shows its back
// colour in a sunken edge, drawn on whole device pixels so the edge is as thick on every side at
// every display scale. A disabled label gets no mouse or key events, so it never reports one, and shows its
// caption greyed: etched, with a light edge below and right of the strokes.
class ClickLabel : public TwipsPlaced<QLabel> {
    Q_OBJECT
public:
    ClickLabel(const QString& text, QWidget* parent);

    // The keyboard's frame, drawn over the label; a key pressed on the label shows it.
    void setFocusFrame(bool on);
    bool hasFocusFrame() const { return focusFrame_; }
    // The click of a key or an assistive tool. A disabled or hidden label reports none.
    void clickWithoutMouse();

signals:
    void clicked(bool byKey);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The back colour in its sunken edge and the keyboard's frame; gives the label's square in
    // logical coordinates.
    QRectF paintFace(QPainter& painter) const;
    void paintCaption(QPainter& painter, const QRectF& face) const;

    bool pressed_ = false;
    bool focusFrame_ = false;
};

} // namespace zorrimo
