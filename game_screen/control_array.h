#pragma once

#include <array>
#include <stdexcept>
#include <string>

namespace zorrimo {

// Controls that share one name and are told apart by an index, which need not start at 0:
// mnuNiveau(1..8), lblVakje(0..100). Written control(i), as the game's code reads; an index
// outside the bounds throws instead of reaching a wrong control.
template <typename Control, int Lower, int Upper> class ControlArray {
public:
    static constexpr int kLowerBound = Lower;
    static constexpr int kUpperBound = Upper;

    Control* operator()(int index) const { return controls_[offset(index)]; }
    void set(int index, Control* control) { controls_[offset(index)] = control; }

    auto begin() const { return controls_.begin(); }
    auto end() const { return controls_.end(); }

private:
    static std::size_t offset(int index)
    {
        if (index < Lower || index > Upper)
            throw std::out_of_range("control index " + std::to_string(index) + " outside " +
                                    std::to_string(Lower) + ".." + std::to_string(Upper));
        return static_cast<std::size_t>(index - Lower);
    }

    std::array<Control*, Upper - Lower + 1> controls_{};
};

} // namespace zorrimo
