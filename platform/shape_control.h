#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "twips_placed.h"

namespace zorrimo {

// A rectangle shape: an optional opaque back colour, an optional solid fill over it, and a
// border of the given width in pixels drawn inside the rectangle, all on whole device pixels
// (the border as thick on every side at every display scale). Shapes
// are decoration and let mouse presses through.
class ShapeControl : public TwipsPlaced<QWidget> {
    Q_OBJECT
public:
    struct Style {
        std::optional<QColor> backColour;
        std::optional<QColor> fillColour;
        QColor borderColour;
        int borderWidth = 1;
    };

    ShapeControl(const QString& name, const Style& style, QWidget* parent);

    const Style& shapeStyle() const { return style_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style style_;
};

} // namespace zorrimo
