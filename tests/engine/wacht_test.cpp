#include <gtest/gtest.h>

#include "wacht.h"

namespace zorrimo::test {
namespace {

// A clock that stands still unless a test moves it.
class FakeClock final : public Clock {
public:
    double secondsSinceMidnight() const override { return now; }
    double now = 0;
};

// Counts how often events were let run, and can move the clock at every pass.
class CountingPump final : public EventPump {
public:
    explicit CountingPump(FakeClock* clock = nullptr, double tick = 0) : clock_(clock), tick_(tick) {}
    void processEvents() override
    {
        ++calls;
        if (clock_) {
            clock_->now += tick_;
            if (clock_->now >= kSecondsPerDay)
                clock_->now -= kSecondsPerDay;
        }
    }
    int calls = 0;

private:
    FakeClock* clock_;
    double tick_;
};

TEST(Wacht, ZeroSecondsReturnsAtOnceAndRunsNoEvent)
{
    FakeClock clock;
    CountingPump pump(&clock, 0.001);
    Wacht(0, clock, pump);
    EXPECT_EQ(pump.calls, 0);
}

TEST(Wacht, WaitsWhileLettingEventsRun)
{
    struct Case {
        double start, tick;
        int seconds, minCalls, maxCalls;
    };
    const Case cases[] = {
        // The first pass runs events 50 times even when the time is up sooner.
        {100.0, 0.1, 1, 50, 50},
        {100.0, 0.001, 1, 1000, 1001},
        {43200.0, 0.01, 2, 200, 201},
        // Midnight inside the pause: the clock restarts at 0 and the pause still ends on time.
        {kSecondsPerDay - 0.5, 0.01, 1, 100, 101},
        {kSecondsPerDay - 0.005, 0.001, 3, 3000, 3001},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        clock.now = c.start;
        CountingPump pump(&clock, c.tick);
        Wacht(c.seconds, clock, pump);
        EXPECT_GE(pump.calls, c.minCalls) << "start " << c.start << " seconds " << c.seconds;
        EXPECT_LE(pump.calls, c.maxCalls) << "start " << c.start << " seconds " << c.seconds;
    }
}

} // namespace
} // namespace zorrimo::test
