#pragma once

#include <array>
#include <string>
#include <vector>

#include "board_layout.h"
#include "cell_labels.h"
#include "wacht.h"

namespace zorrimo::test {

struct FakeCell {
    std::string caption = "0";
    int left = 0;
    int top = 0;
    bool visible = false;
    bool bold = false;

    bool operator==(const FakeCell&) const = default;
};

// The 101 cell labels as a plain array, as designed: caption "0", hidden, normal weight.
class FakeCells final : public CellLabels {
public:
    std::string caption(int i) const override { return cells.at(i).caption; }
    void setCaption(int i, const std::string& text) override { cells.at(i).caption = text; }
    int left(int i) const override { return cells.at(i).left; }
    void setLeft(int i, int twips) override { cells.at(i).left = twips; }
    int top(int i) const override { return cells.at(i).top; }
    void setTop(int i, int twips) override { cells.at(i).top = twips; }
    bool visible(int i) const override { return cells.at(i).visible; }
    void setVisible(int i, bool on) override { cells.at(i).visible = on; }
    bool bold(int i) const override { return cells.at(i).bold; }
    void setBold(int i, bool on) override { cells.at(i).bold = on; }

    // Numbers 1..N*N in order, laid out with marking, the way a new board starts.
    void newBoard(int n)
    {
        cells.at(0).caption = std::to_string(n);
        for (int i = 1; i <= n * n; ++i)
            cells.at(i).caption = std::to_string(i);
        PlaatsVakjes(*this, n, Marking::On);
    }

    // Captions of cells 1..count, in cell order.
    std::vector<std::string> captions(int count) const
    {
        std::vector<std::string> out;
        for (int i = 1; i <= count; ++i)
            out.push_back(cells.at(i).caption);
        return out;
    }

    std::array<FakeCell, kCount> cells{};
};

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

} // namespace zorrimo::test
