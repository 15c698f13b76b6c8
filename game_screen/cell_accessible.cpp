#include "cell_accessible.h"

#include <QAccessibleWidget>

#include "cell_label.h"
#include "spoken_text.h"
#include "turn_input.h"

namespace zorrimo {

namespace {

// A cell reads as a label named by its place, its number and whether it is home; screen readers
// speak a label's name, not its description. Switch access and screen readers turn it through its
// actions, which are the keys' turns.
class AccessibleCell final : public QAccessibleWidget {
public:
    explicit AccessibleCell(CellLabel* cell) : QAccessibleWidget(cell, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? spokenCell(cell()->index(), cell()->text(), cell()->font().bold())
                                         : QAccessibleWidget::text(kind);
    }

    // The keyboard cursor gives a cell the focus; the mouse does not.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        return state;
    }

    QStringList actionNames() const override
    {
        if (!pressable())
            return {};
        return {turnActionName(TurnDirection::Left), turnActionName(TurnDirection::Right)};
    }

    void doAction(const QString& name) override
    {
        const std::optional<TurnDirection> direction = turnOfAction(name);
        if (pressable() && direction)
            cell()->requestTurn(*direction);
    }

    QStringList keyBindingsForAction(const QString& name) const override { return turnActionKeys(name); }

private:
    CellLabel* cell() const { return static_cast<CellLabel*>(widget()); }
    // Only a cell of the board on screen can be pressed, as with the mouse.
    bool pressable() const { return cell()->isVisible(); }
};

} // namespace

QAccessibleInterface* accessibleCell(const QString&, QObject* object)
{
    auto* cell = dynamic_cast<CellLabel*>(object);
    if (!cell || cell->index() == 0)
        return nullptr;
    return new AccessibleCell(cell);
}

} // namespace zorrimo
