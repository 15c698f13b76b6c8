#pragma once

#include <ostream>

#include "board.h"

namespace zorrimo {

// How a failed expectation shows a board: N, the captions of its cells with a * where bold, and
// the difficulty.
inline void PrintTo(const Board& board, std::ostream* out)
{
    *out << "N '" << board.captions[0] << "' [";
    const int n = boardSizeOf(board).value_or(0);
    for (int i = 1; i <= n * n; ++i)
        *out << (i > 1 ? " " : "") << board.captions[i] << (board.bold[i] ? "*" : "");
    *out << "] difficulty '" << board.difficulty << "'";
}

} // namespace zorrimo
