#include "cell_face.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <optional>

#include "accessible_factory.h"
#include "device_pixels.h"
#include "focus_frame.h"
#include "form_font.h"

namespace zorrimo {

namespace {

constexpr double kCaptionPointSize = 20.25;

// The accessible actions of a turn, and the key of each.
QString turnActionName(TurnDirection direction)
{
    return direction == TurnDirection::Left ? QStringLiteral("Links draaien") : QStringLiteral("Rechts draaien");
}

std::optional<TurnDirection> turnOfAction(const QString& name)
{
    for (const TurnDirection direction : {TurnDirection::Left, TurnDirection::Right}) {
        if (name == turnActionName(direction))
            return direction;
    }
    return std::nullopt;
}

QStringList turnActionKeys(TurnDirection direction)
{
    return {direction == TurnDirection::Left ? QStringLiteral("L") : QStringLiteral("R")};
}

// A cell reads as a label named by the cell; screen readers speak a label's name, not its
// description. Switch access and screen readers turn it through its actions, which are the keys'
// turns.
class AccessibleCell final : public QAccessibleWidget {
public:
    explicit AccessibleCell(CellFace* cell) : QAccessibleWidget(cell, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? cell()->spokenName() : QAccessibleWidget::text(kind);
    }

    // The keyboard cursor gives a board cell the focus; the mouse does not.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (cell()->turnable()) {
            for (const TurnDirection direction : cell()->turns())
                names << turnActionName(direction);
        }
        return names;
    }

    void doAction(const QString& name) override
    {
        const std::optional<TurnDirection> direction = turnOfAction(name);
        if (direction && offered(*direction) && cell()->turnable())
            cell()->requestTurn(*direction);
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        const std::optional<TurnDirection> direction = turnOfAction(name);
        return direction && offered(*direction) ? turnActionKeys(*direction) : QStringList{};
    }

private:
    CellFace* cell() const { return static_cast<CellFace*>(widget()); }
    bool offered(TurnDirection direction) const { return cell()->turns().contains(direction); }
};

QAccessibleInterface* accessibleCell(const QString&, QObject* object)
{
    auto* cell = dynamic_cast<CellFace*>(object);
    return cell && cell->isAccessibleCell() ? new AccessibleCell(cell) : nullptr;
}

} // namespace

CellFace::CellFace(const QString& text, QWidget* parent) : TwipsPlaced<QLabel>(text, parent)
{
    // Before a cell's first caption of its own: a change of caption already asks for the cell's
    // accessible face.
    installAccessibleFactoryOnce<accessibleCell>();
    setTwipsGeometry(0, 0, kCellSize, kCellSize);
    setAlignment(Qt::AlignCenter);
    setFont(formFont(QStringLiteral("Arial"), kCaptionPointSize));
}

void CellFace::setFocusFrame(bool on)
{
    if (focusFrame_ == on)
        return;
    focusFrame_ = on;
    update();
}

void CellFace::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF face = paintFace(painter);
    paintCaption(painter, face);
}

QRectF CellFace::paintFace(QPainter& painter) const
{
    const DevicePixelPainter pixels(painter, *this);
    const QRect face = pixels.fromParent(deviceRect(pixels.ratio()));
    painter.fillRect(face, palette().color(QPalette::Window));
    paintEdge(painter, face, pixels.ratio());
    if (focusFrame_ && isEnabled())
        drawFocusFrame(painter, face, pixels.ratio());
    return pixels.toLogical(face);
}

void CellFace::paintCaption(QPainter& painter, const QRectF& face) const
{
    const int flags = static_cast<int>(alignment());
    if (!isEnabled()) {
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Light));
        painter.drawText(face.translated(1, 1), flags, text());
    }
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(face, flags, text());
}

} // namespace zorrimo
