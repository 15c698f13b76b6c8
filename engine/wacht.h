#pragma once

namespace zorrimo {

// The clock Wacht reads: seconds since midnight, with fraction. It restarts at midnight.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() const = 0;
};

// Lets pending window events run.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void processEvents() = 0;
};

constexpr double kSecondsPerDay = 24 * 60 * 60;

// Waits the given seconds while letting window events run. With 0 it returns at once and runs
// no event. A pause that spans midnight still ends on time. The turns do not pause: their slide
// only ever paused 0 seconds, which is no pause at all.
void Wacht(int seconds, const Clock& clock, EventPump& events);

} // namespace zorrimo
