#pragma once

#include "clock.h"
#include "wacht.h"

namespace zorrimo {

// The engine's clock and event pump over the platform's.
class QtClock final : public Clock {
public:
    double secondsSinceMidnight() const override { return zorrimo::secondsSinceMidnight(); }
};

class QtEventPump final : public EventPump {
public:
    void processEvents() override { processPendingEvents(); }
};

} // namespace zorrimo
