#include "rotatie.h"

#include <array>
#include <span>

namespace zorrimo {

namespace {

// The slots of a turn, Vak1..Vak8 (index 0 unused); a block uses Vak1..Vak4.
using Slots = std::array<int, 9>;

// Caption chains: the first slot's caption is saved, each slot takes the caption of the one
// after it, and the last takes the saved caption.
constexpr std::array kBlockRight{1, 3, 4, 2};
constexpr std::array kBlockLeft{1, 2, 4, 3};
constexpr std::array kRingRight{1, 4, 6, 7, 8, 5, 3, 2};
constexpr std::array kRingLeft{1, 2, 3, 5, 8, 7, 6, 4};

// The slide's glides by slot, in the order the cells move.
struct SlotGlide {
    int slot;
    bool horizontal;
    int sign;
};
constexpr bool H = true;
constexpr bool V = false;
constexpr std::array<SlotGlide, 4> kBlockSlideRight{{{1, H, +1}, {2, V, +1}, {3, V, -1}, {4, H, -1}}};
constexpr std::array<SlotGlide, 4> kBlockSlideLeft{{{3, H, +1}, {1, V, +1}, {4, V, -1}, {2, H, -1}}};
constexpr std::array<SlotGlide, 8> kRingSlideRight{
    {{1, H, +1}, {2, H, +1}, {3, V, +1}, {4, V, -1}, {5, V, +1}, {6, V, -1}, {7, H, -1}, {8, H, -1}}};
constexpr std::array<SlotGlide, 8> kRingSlideLeft{
    {{6, H, +1}, {7, H, +1}, {1, V, +1}, {5, V, -1}, {4, V, +1}, {8, V, -1}, {2, H, -1}, {3, H, -1}}};

// The block's top-left cell is the pressed cell, pushed one column left in the last column and
// one row up in the last row.
Slots blockFor(int n, int k)
{
    const bool InLaatsteKolom = k % n == 0;
    const bool InLaatsteRij = k > n * (n - 1);
    int topLeft = k;
    if (InLaatsteKolom && !InLaatsteRij)
        topLeft = k - 1;
    else if (InLaatsteRij && !InLaatsteKolom)
        topLeft = k - n;
    else if (k == n * n)
        topLeft = k - n - 1;
    return {0, topLeft, topLeft + 1, topLeft + n, topLeft + n + 1};
}

// The ring's 3 x 3 square, by how far its top-left cell lies above and left of the pressed cell.
// The four cells of the bottom-right corner come first, since the edge cases would push their
// square off the board; in the last row the last-row case wins over the last-two-rows case.
Slots ringFor(int n, int k)
{
    const bool InLaatsteKolom = k % n == 0;
    const bool InVoorlaatsteKolom = (k + 1) % n == 0;
    const bool InLaatsteRij = k > (n - 1) * n;
    const bool InLaatsteTweeRijen = k > (n - 2) * n;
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
    } else if (InLaatsteKolom && !InLaatsteRij && !InLaatsteTweeRijen) {
        columnsLeft = 2;
    } else if (InLaatsteRij && !InLaatsteKolom && !InVoorlaatsteKolom) {
        rowsUp = 2;
    } else if (InVoorlaatsteKolom && !InLaatsteTweeRijen && !InLaatsteRij) {
        columnsLeft = 1;
    } else if (InLaatsteTweeRijen && !InLaatsteKolom && !InVoorlaatsteKolom) {
        rowsUp = 1;
    }
    const int t = k - rowsUp * n - columnsLeft;
    return {0, t, t + 1, t + 2, t + n, t + n + 2, t + 2 * n, t + 2 * n + 1, t + 2 * n + 2};
}

Turn turned(const Board& board, const Slots& vak, std::span<const int> chain, std::span<const SlotGlide> slide)
{
    Turn turn{board, {}, {}};
    auto& captions = turn.board.captions;
    const std::string saved = captions[vak[chain[0]]];
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        captions[vak[chain[i]]] = captions[vak[chain[i + 1]]];
    captions[vak[chain.back()]] = saved;

    for (std::size_t slot = 1; slot <= chain.size(); ++slot) {
        turn.cells.push_back(vak[slot]);
        MarkeerVakje(turn.board, vak[slot]);
    }
    for (const SlotGlide& glide : slide)
        turn.slide.push_back({vak[glide.slot], glide.horizontal, glide.sign});
    return turn;
}

} // namespace

Turn RoteerBlok(const Board& board, int k, TurnDirection direction)
{
    const std::optional<int> n = boardSizeOf(board);
    if (!n || k < 1 || k > *n * *n)
        return {board, {}, {}};
    const bool left = direction == TurnDirection::Left;
    if (difficultyOf(board) == Difficulty::Beginner)
        return left ? turned(board, blockFor(*n, k), kBlockLeft, kBlockSlideLeft)
                    : turned(board, blockFor(*n, k), kBlockRight, kBlockSlideRight);
    return left ? turned(board, ringFor(*n, k), kRingLeft, kRingSlideLeft)
                : turned(board, ringFor(*n, k), kRingRight, kRingSlideRight);
}

} // namespace zorrimo
