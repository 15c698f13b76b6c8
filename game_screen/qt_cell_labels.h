#pragma once

#include "cell_label.h"
#include "cell_labels.h"
#include "control_array.h"

namespace zorrimo {

using CellLabelArray = ControlArray<CellLabel, 0, CellLabels::kCount - 1>;

// The engine's view of the board: the real labels lblVakje(0..100) of the game screen, with
// their captions, twips positions, visibility and bold flags.
class QtCellLabels final : public CellLabels {
public:
    explicit QtCellLabels(const CellLabelArray& labels) : labels_(labels) {}

    std::string caption(int i) const override;
    void setCaption(int i, const std::string& text) override;
    int left(int i) const override;
    void setLeft(int i, int twips) override;
    int top(int i) const override;
    void setTop(int i, int twips) override;
    void setVisible(int i, bool on) override;
    bool bold(int i) const override;
    void setBold(int i, bool on) override;

private:
    const CellLabelArray& labels_;
};

} // namespace zorrimo
