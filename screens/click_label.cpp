#include "click_label.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "accessible_factory.h"
#include "device_pixels.h"
#include "focus_frame.h"
#include "spoken_text.h"
#include "turn_input.h"

namespace zorrimo {

namespace {

constexpr int kEdgeLineWidth = 1; // each of the edge's two lines

// The example turns only to the left, so its one action is the board's left turn.
class AccessibleClickLabel final : public QAccessibleWidget {
public:
    explicit AccessibleClickLabel(ClickLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? spokenExampleCell(label()->text(), label()->isEnabled())
                                         : QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return clickable() ? QStringList{turnActionName(TurnDirection::Left)} : QStringList{};
    }

    void doAction(const QString& name) override
    {
        if (turnOfAction(name) == TurnDirection::Left)
            label()->clickWithoutMouse();
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        return turnOfAction(name) == TurnDirection::Left ? turnActionKeys(name) : QStringList{};
    }

private:
    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }
    bool clickable() const { return label()->isEnabled() && label()->isVisible(); }
};

QAccessibleInterface* accessibleClickLabel(const QString&, QObject* object)
{
    auto* label = dynamic_cast<ClickLabel*>(object);
    return label ? new AccessibleClickLabel(label) : nullptr;
}

} // namespace

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : TwipsPlaced<QLabel>(text, parent)
{
    installAccessibleFactoryOnce<accessibleClickLabel>();
    setFocusPolicy(Qt::StrongFocus);
}

void ClickLabel::clickWithoutMouse()
{
    if (!isEnabled() || !isVisible())
        return;
    setFocusFrame(true);
    emit clicked(true);
}

void ClickLabel::setFocusFrame(bool on)
{
    if (focusFrame_ == on)
        return;
    focusFrame_ = on;
    update();
}

void ClickLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF face = paintFace(painter);
    paintCaption(painter, face);
}

QRectF ClickLabel::paintFace(QPainter& painter) const
{
    const DevicePixelPainter pixels(painter, *this);
    const QRect face = pixels.fromParent(deviceRect(pixels.ratio()));
    const QPalette& colours = palette();
    painter.fillRect(face, colours.color(QPalette::Window));
    const int line = lineThickness(kEdgeLineWidth, pixels.ratio());
    fillEdge(painter, face, line, colours.color(QPalette::Dark), colours.color(QPalette::Light));
    fillEdge(painter, face.adjusted(line, line, -line, -line), line, colours.color(QPalette::Shadow),
             colours.color(QPalette::Midlight));
    if (focusFrame_ && isEnabled())
        drawFocusFrame(painter, face, pixels.ratio());
    return pixels.toLogical(face);
}

void ClickLabel::paintCaption(QPainter& painter, const QRectF& face) const
{
    const int flags = static_cast<int>(alignment());
    if (!isEnabled()) {
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Light));
        painter.drawText(face.translated(1, 1), flags, text());
    }
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(face, flags, text());
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked(false);
}

// Any key shows where the keyboard is. The keys of a left turn on the board click, as the left
// button is the one click.
void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    setFocusFrame(true);
    if (turnOfKey(*event) != TurnDirection::Left || event->isAutoRepeat()) {
        TwipsPlaced<QLabel>::keyPressEvent(event);
        return;
    }
    event->accept();
    clickWithoutMouse();
}

} // namespace zorrimo
