#pragma once

#include <string>

namespace zorrimo {

// The board: the 101 cell labels lblVakje(0..100). Label 0 holds N as text, labels 1..N*N
// the numbers. Positions are twips. The game screen implements this with real labels; the
// engine's tests with a plain array.
class CellLabels {
public:
    static constexpr int kCount = 101;

    virtual ~CellLabels() = default;

    virtual std::string caption(int i) const = 0;
    virtual void setCaption(int i, const std::string& text) = 0;
    virtual int left(int i) const = 0;
    virtual void setLeft(int i, int twips) = 0;
    virtual int top(int i) const = 0;
    virtual void setTop(int i, int twips) = 0;
    virtual void setVisible(int i, bool on) = 0;
    virtual bool bold(int i) const = 0;
    virtual void setBold(int i, bool on) = 0;
};

} // namespace zorrimo
