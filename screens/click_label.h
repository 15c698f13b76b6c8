#pragma once

#include <QLabel>

namespace zorrimo {

// A label that reports a click: the left mouse button pressed and released on it. A disabled
// label gets no mouse events, so it never reports one, and shows its caption greyed: etched,
// with a light edge below and right of the strokes.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace zorrimo
