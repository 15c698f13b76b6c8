#include "board.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zorrimo {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks as the captions' text reads them: ASCII's, and with `latin1`, also the Latin-1 next
// line and no-break space a save file's bytes may carry.
std::string_view trimmed(std::string_view text, bool latin1)
{
    const auto blank = [latin1](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == ' ' || (byte >= '\t' && byte <= '\r') || (latin1 && (byte == 0x85 || byte == 0xA0));
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A number parsed whole from text: a leading "+" is allowed, as in "+7".
template <typename Number> std::optional<Number> parsed(std::string_view text)
{
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int> boardSizeOf(std::string_view text)
{
    if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit))
        return std::nullopt;
    const std::optional<int> n = parsed<int>(text);
    return n && *n >= kMinSize && *n <= kMaxSize ? n : std::nullopt;
}

std::optional<int> boardSizeOf(const Board& board) { return boardSizeOf(board.captions[0]); }

std::optional<Difficulty> difficultyOf(std::string_view text)
{
    const std::optional<double> number = parsed<double>(trimmed(text, true));
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return *number == 0 ? Difficulty::Beginner : Difficulty::Expert;
}

Difficulty difficultyOf(const Board& board) { return difficultyOf(board.difficulty).value_or(Difficulty::Beginner); }

std::string captionOf(Difficulty difficulty) { return difficulty == Difficulty::Beginner ? "0" : "1"; }

bool isInPlace(const Board& board, int i) { return board.captions.at(i) == std::to_string(i); }

void MarkeerVakje(Board& board, int i)
{
    if (i >= 1 && i < Board::kCells)
        board.bold[i] = isInPlace(board, i);
}

void PlaatsVakjes(Board& board, int n)
{
    for (int i = 1; i <= n * n; ++i) {
        MarkeerVakje(board, i);
        if (board.bold[i] && board.captions[i] == "100")
            board.captions[i] = "H";
    }
}

Board newBoard(int n, Difficulty difficulty)
{
    Board board;
    board.captions[0] = std::to_string(n);
    for (int i = 1; i <= n * n; ++i)
        board.captions[i] = std::to_string(i);
    PlaatsVakjes(board, n);
    board.difficulty = captionOf(difficulty);
    return board;
}

std::optional<int> cellNumber(std::string_view caption)
{
    if (caption == "H")
        return 100;
    // A cell shows its caption up to a NUL byte (only a damaged save holds one), and that is the
    // number it holds.
    return parsed<int>(trimmed(caption.substr(0, caption.find('\0')), false));
}

bool isWon(const Board& board)
{
    const std::optional<int> n = boardSizeOf(board);
    if (!n)
        return false;
    for (int i = 1; i <= *n * *n; ++i) {
        if (cellNumber(board.captions[i]) != i)
            return false;
    }
    return true;
}

} // namespace zorrimo
