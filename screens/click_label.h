#pragma once

#include <QLabel>
#include <QRectF>

#include "twips_placed.h"

class QPainter;

namespace zorrimo {

// A label placed in twips that reports a click: the left mouse button pressed and released on
// it. It shows its back colour in a sunken edge, drawn on whole device pixels so the edge is as
// thick on every side at every display scale. A disabled label gets no mouse events, so it never
// reports one, and shows its caption greyed: etched, with a light edge below and right of the
// strokes.
class ClickLabel : public TwipsPlaced<QLabel> {
    Q_OBJECT
public:
    using TwipsPlaced<QLabel>::TwipsPlaced;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The back colour in its sunken edge; gives the label's square in logical coordinates.
    QRectF paintFace(QPainter& painter) const;
    void paintCaption(QPainter& painter, const QRectF& face) const;

    bool pressed_ = false;
};

} // namespace zorrimo
