#pragma once

#include <QAccessible>

namespace zorrimo {

// Installs the accessibility factory of a kind of control once, when the first such control is
// made: Qt asks every installed factory for every object, so a factory is never installed twice.
template <QAccessible::InterfaceFactory factory> void installAccessibleFactoryOnce()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
}

} // namespace zorrimo
