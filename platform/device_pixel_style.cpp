#include "device_pixel_style.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include "device_pixels.h"
#include "form_style.h"

namespace zorrimo {

namespace {

constexpr int kFrameLineWidth = 1;

class DevicePixelStyle final : public QProxyStyle {
public:
    DevicePixelStyle() : QProxyStyle(newFormStyle()) {}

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

    // The frame is the style's frame width scaled once: as thick on every side wherever the widget
    // lies, as the button's frame is.
    void drawFrame(const QStyleOption* option, QPainter& painter, const QWidget& widget) const
    {
        const int width = proxy()->pixelMetric(PM_DefaultFrameWidth, option, &widget);
        const DevicePixelPainter pixels(painter, widget);
        fillBorder(painter, pixels.fromLogical(option->rect), lineThickness(width, pixels.ratio()),
                   frameColour(option));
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
