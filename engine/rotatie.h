#pragma once

#include <array>
#include <span>

#include "cell_labels.h"
#include "difficulty.h"
#include "turn_direction.h"

namespace zorrimo {

// Told after every slide step, with the cells whose labels just moved. The game screen
// repaints them there so the player sees the slide. The steps follow each other within the
// turn: no other event runs in between.
class SlideObserver {
public:
    virtual ~SlideObserver() = default;
    virtual void slideStepped(std::span<const int> movedCells) = 0;
};

// The module state of a turn. Vak[1..8] are the slots Vak1..Vak8 (index 0 is unused).
struct RotatieState {
    std::array<int, 9> Vak{};
    int InLaatsteKolom = 0;
    int InLaatsteRij = 0;
    int InVoorlaatsteKolom = 0;
    int InLaatsteTweeRijen = 0;
};

// The instant turn only exchanges the numbers, as the shuffle does. The slide first glides the
// labels along the edges of the block or ring, so the player sees the turn.
enum class TurnMotion { Instant, Slide };

constexpr int kSlideSteps = 48;
constexpr int kSlideStepTwips = 10;

// The turning engine: RoteerBlok turns one 2x2 block (a beginner) or one eight-cell ring (an
// expert) by one place, instantly or with the slide, and marks the turned
// cells bold by the in-place rule.
class Rotatie {
public:
    explicit Rotatie(CellLabels& cells) : cells_(cells) {}

    // A size outside 3..10 or a cell outside 1..N*N changes nothing.
    void RoteerBlok(TurnDirection direction, int n, int k, Difficulty difficulty, TurnMotion motion);

    void setSlideObserver(SlideObserver* observer) { observer_ = observer; }
    // A seam for the tests: which cells the last turn chose as its slots, and the edge flags.
    const RotatieState& state() const { return state_; }
    // The cells the last turn moved, in reading order; none when it changed nothing.
    std::span<const int> turnedCells() const { return std::span(state_.Vak).subspan(1, turnedCount_); }

private:
    struct Move {
        int slot;
        bool horizontal;
        int sign;
    };

    void selectBlock(int n, int k);
    void selectRing(int n, int k);
    void turn(std::span<const int> captionChain, std::span<const Move> slide, bool instant);
    void exchangeCaptions(std::span<const int> chain);
    void moveBy(const Move& move, int twips);

    CellLabels& cells_;
    SlideObserver* observer_ = nullptr;
    RotatieState state_;
    std::size_t turnedCount_ = 0;
};

} // namespace zorrimo
