#pragma once

#include <QLabel>

namespace zorrimo {

// A label that reports a click: the left mouse button pressed and released on it, or L or Space
// while it has the keyboard focus. A disabled label gets no mouse or key events, so it never
// reports one, and shows its caption greyed: etched, with a light edge below and right of the
// strokes.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

    // The keyboard's frame, drawn over the label; a key pressed on the label shows it.
    void setFocusFrame(bool on);
    bool hasFocusFrame() const { return focusFrame_; }

signals:
    void clicked(bool byKey);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressed_ = false;
    bool focusFrame_ = false;
};

} // namespace zorrimo
