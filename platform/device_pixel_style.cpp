#include "device_pixel_style.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include "device_pixels.h"

namespace zorrimo {

namespace {

constexpr int kFrameLineWidth = 1;

class DevicePixelStyle final : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (widget && element == PE_PanelButtonCommand)
            drawButtonPanel(option, *painter, *widget);
        else if (widget && element == PE_Frame)
            drawFrame(option, *painter, *widget);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    static QColor frameColour(const QStyleOption* option)
    {
        return option->palette.window().color().darker(140);
    }

    // A button in a frame one line wide, lit from above; darker while it is held down.
    static void drawButtonPanel(const QStyleOption* option, QPainter& painter, const QWidget& widget)
    {
        const DevicePixelPainter pixels(painter, widget);
        const QRect button = pixels.fromLogical(option->rect);
        const QColor colour = option->palette.button().color();
        if (option->state & (State_Sunken | State_On)) {
            painter.fillRect(button, colour.darker(110));
        } else {
            QLinearGradient light(button.topLeft(), button.bottomLeft());
            light.setColorAt(0, colour.lighter(112));
            light.setColorAt(1, colour);
            painter.fillRect(button, light);
        }
        fillBorder(painter, button, lineThickness(kFrameLineWidth, pixels.ratio()), frameColour(option));
    }

    // The frame fills all of the room the widget leaves around its contents.
    void drawFrame(const QStyleOption* option, QPainter& painter, const QWidget& widget) const
    {
        const int width = proxy()->pixelMetric(PM_DefaultFrameWidth, option, &widget);
        const QRectF outside = option->rect;
        const DevicePixelPainter pixels(painter, widget);
        const QRect outer = pixels.fromLogical(outside);
        const QRect inner = pixels.fromLogical(outside.adjusted(width, width, -width, -width));
        const QColor colour = frameColour(option);
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), inner.top() - outer.top()), colour);
        painter.fillRect(
            QRect(outer.left(), inner.bottom() + 1, outer.width(), outer.bottom() - inner.bottom()), colour);
        painter.fillRect(QRect(outer.left(), inner.top(), inner.left() - outer.left(), inner.height()),
                         colour);
        painter.fillRect(QRect(inner.right() + 1, inner.top(), outer.right() - inner.right(), inner.height()),
                         colour);
    }
};

} // namespace

QStyle* devicePixelStyle()
{
    // Owned by the application, so it outlives every widget that uses it.
    static QStyle* const style = [] {
        auto* created = new DevicePixelStyle;
        created->setParent(qApp);
        return created;
    }();
    return style;
}

} // namespace zorrimo
