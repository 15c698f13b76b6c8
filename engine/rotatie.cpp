#include "rotatie.h"

#include <string>

#include "board_layout.h"

namespace zorrimo {

namespace {

// Caption chains: the first slot's caption is saved, each slot takes the caption of the one
// after it, and the last takes the saved caption.
constexpr std::array kBlockRight{1, 3, 4, 2};
constexpr std::array kBlockLeft{1, 2, 4, 3};
constexpr std::array kRingRight{1, 4, 6, 7, 8, 5, 3, 2};
constexpr std::array kRingLeft{1, 2, 3, 5, 8, 7, 6, 4};

// Slide moves are made in the order listed; every label glides toward the cell that receives
// its number.
constexpr bool H = true;
constexpr bool V = false;

} // namespace

void Rotatie::RoteerBlok(TurnDirection direction, int n, int k, Difficulty difficulty, TurnMotion motion)
{
    turnedCount_ = 0;
    if (!isCellOf(n, k))
        return;

    static constexpr std::array<Move, 4> kBlockSlideRight{
        {{1, H, +1}, {2, V, +1}, {3, V, -1}, {4, H, -1}}};
    static constexpr std::array<Move, 4> kBlockSlideLeft{
        {{3, H, +1}, {1, V, +1}, {4, V, -1}, {2, H, -1}}};
    static constexpr std::array<Move, 8> kRingSlideRight{{{1, H, +1},
                                                          {2, H, +1},
                                                          {3, V, +1},
                                                          {4, V, -1},
                                                          {5, V, +1},
                                                          {6, V, -1},
                                                          {7, H, -1},
                                                          {8, H, -1}}};
    static constexpr std::array<Move, 8> kRingSlideLeft{{{6, H, +1},
                                                         {7, H, +1},
                                                         {1, V, +1},
                                                         {5, V, -1},
                                                         {4, V, +1},
                                                         {8, V, -1},
                                                         {2, H, -1},
                                                         {3, H, -1}}};

    const bool left = direction == TurnDirection::Left;
    const bool instant = motion == TurnMotion::Instant;
    if (difficulty == Difficulty::Beginner) {
        selectBlock(n, k);
        turnedCount_ = 4;
        turn(left ? std::span<const int>(kBlockLeft) : std::span<const int>(kBlockRight),
             left ? std::span<const Move>(kBlockSlideLeft) : std::span<const Move>(kBlockSlideRight),
             instant);
    } else {
        selectRing(n, k);
        turnedCount_ = 8;
        turn(left ? std::span<const int>(kRingLeft) : std::span<const int>(kRingRight),
             left ? std::span<const Move>(kRingSlideLeft) : std::span<const Move>(kRingSlideRight),
             instant);
        for (int slot = 5; slot <= 8; ++slot)
            MarkeerVakje(cells_, state_.Vak[slot]);
    }
    for (int slot = 1; slot <= 4; ++slot)
        MarkeerVakje(cells_, state_.Vak[slot]);
}

void Rotatie::selectBlock(int n, int k)
{
    auto& s = state_;
    s.InLaatsteKolom = k % n == 0 ? 1 : 0;
    s.InLaatsteRij = k > n * (n - 1) ? 1 : 0;

    // The block's top-left cell: the pressed cell, pushed one column left in the last column
    // and one row up in the last row.
    int topLeft = k;
    if (s.InLaatsteKolom == 1 && s.InLaatsteRij == 0)
        topLeft = k - 1;
    else if (s.InLaatsteRij == 1 && s.InLaatsteKolom == 0)
        topLeft = k - n;
    else if (k == n * n)
        topLeft = k - n - 1;

    s.Vak[1] = topLeft;
    s.Vak[2] = topLeft + 1;
    s.Vak[3] = topLeft + n;
    s.Vak[4] = topLeft + n + 1;
}

void Rotatie::selectRing(int n, int k)
{
    auto& s = state_;
    s.InLaatsteKolom = k % n == 0 ? 1 : 0;
    s.InVoorlaatsteKolom = (k + 1) % n == 0 ? 1 : 0;
    s.InLaatsteRij = k > (n - 1) * n ? 1 : 0;
    s.InLaatsteTweeRijen = k > (n - 2) * n ? 1 : 0;

    // How far the square's top-left cell lies above and left of the pressed cell. The four
    // cells of the bottom-right corner come first, since the flag cases would push their
    // square off the board; in the last row case 6 wins over case 8.
    int rowsUp = 0;
    int columnsLeft = 0;
    if (k == n * (n - 1) - 1) {
        rowsUp = 1, columnsLeft = 1;
    } else if (k == n * (n - 1)) {
        rowsUp = 1, columnsLeft = 2;
    } else if (k == n * n - 1) {
        rowsUp = 2, columnsLeft = 1;
    } else if (k == n * n) {
        rowsUp = 2, columnsLeft = 2;
    } else if (s.InLaatsteKolom == 1 && s.InLaatsteRij == 0 && s.InLaatsteTweeRijen == 0) {
        columnsLeft = 2;
    } else if (s.InLaatsteRij == 1 && s.InLaatsteKolom == 0 && s.InVoorlaatsteKolom == 0) {
        rowsUp = 2;
    } else if (s.InVoorlaatsteKolom == 1 && s.InLaatsteTweeRijen == 0 && s.InLaatsteRij == 0) {
        columnsLeft = 1;
    } else if (s.InLaatsteTweeRijen == 1 && s.InLaatsteKolom == 0 && s.InVoorlaatsteKolom == 0) {
        rowsUp = 1;
    }

    const int topLeft = k - rowsUp * n - columnsLeft;
    s.Vak[1] = topLeft;
    s.Vak[2] = topLeft + 1;
    s.Vak[3] = topLeft + 2;
    s.Vak[4] = topLeft + n;
    s.Vak[5] = topLeft + n + 2;
    s.Vak[6] = topLeft + 2 * n;
    s.Vak[7] = topLeft + 2 * n + 1;
    s.Vak[8] = topLeft + 2 * n + 2;
}

void Rotatie::turn(std::span<const int> captionChain, std::span<const Move> slide, bool instant)
{
    if (instant) {
        exchangeCaptions(captionChain);
        return;
    }

    std::array<int, 8> moved{};
    for (std::size_t i = 0; i < slide.size(); ++i)
        moved[i] = state_.Vak[slide[i].slot];
    const std::span<const int> movedCells(moved.data(), slide.size());

    for (int step = 1; step <= kSlideSteps; ++step) {
        for (const Move& move : slide)
            moveBy(move, kSlideStepTwips);
        if (observer_)
            observer_->slideStepped(movedCells);
    }
    exchangeCaptions(captionChain);
    for (const Move& move : slide)
        moveBy(move, -kSlideSteps * kSlideStepTwips);
}

void Rotatie::exchangeCaptions(std::span<const int> chain)
{
    const std::string saved = cells_.caption(state_.Vak[chain[0]]);
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        cells_.setCaption(state_.Vak[chain[i]], cells_.caption(state_.Vak[chain[i + 1]]));
    cells_.setCaption(state_.Vak[chain.back()], saved);
}

void Rotatie::moveBy(const Move& move, int twips)
{
    const int cell = state_.Vak[move.slot];
    const int delta = move.sign * twips;
    if (move.horizontal)
        cells_.setLeft(cell, cells_.left(cell) + delta);
    else
        cells_.setTop(cell, cells_.top(cell) + delta);
}

} // namespace zorrimo
