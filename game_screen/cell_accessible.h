#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace zorrimo {

// The accessible face of a board cell (label 1 to 100): its number as name, its description,
// and while it is shown the actions "Links draaien" (the default) and "Rechts draaien". Null
// for any other object. Installed as an accessibility factory by the cell labels.
QAccessibleInterface* accessibleCell(const QString& className, QObject* object);

} // namespace zorrimo
