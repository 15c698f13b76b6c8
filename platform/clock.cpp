#include "clock.h"

#include <QCoreApplication>
#include <QTime>

namespace zorrimo {

double secondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

void processPendingEvents() { QCoreApplication::processEvents(); }

} // namespace zorrimo
