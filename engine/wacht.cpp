#include "wacht.h"

namespace zorrimo {

void Wacht(int seconds, const Clock& clock, EventPump& events)
{
    // The first pass lets events run 50 times, every later pass once.
    constexpr int kFirstBurst = 50;
    const double start = clock.secondsSinceMidnight();
    int counter = 0;
    for (;;) {
        double elapsed = clock.secondsSinceMidnight() - start;
        if (elapsed < 0)
            elapsed += kSecondsPerDay; // the clock restarted at midnight
        if (elapsed >= seconds)
            return;
        do {
            events.processEvents();
            ++counter;
        } while (counter < kFirstBurst);
    }
}

} // namespace zorrimo
