#pragma once

#include <array>
#include <string>
#include <vector>

#include "board_layout.h"
#include "cell_labels.h"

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

} // namespace zorrimo::test
