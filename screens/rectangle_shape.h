#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

namespace zorrimo {

// A drawn rectangle: a border of a given colour and width in pixels, drawn inside the shape's
// bounds, and an optional solid fill. Like any drawing on a form it lets mouse clicks through
// to whatever lies beneath it.
class RectangleShape : public QWidget {
    Q_OBJECT
public:
    RectangleShape(QColor border, int borderWidth, std::optional<QColor> fill, QWidget* parent);

    QColor borderColour() const { return border_; }
    int borderWidth() const { return borderWidth_; }
    std::optional<QColor> fillColour() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor border_;
    int borderWidth_;
    std::optional<QColor> fill_;
};

} // namespace zorrimo
