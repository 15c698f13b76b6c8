#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zorrimo {

// A beginner turns 2 x 2 blocks, an expert rings of eight cells.
enum class Difficulty { Beginner, Expert };

// Left turns counter-clockwise, right clockwise.
enum class TurnDirection { Left, Right };

// The direction a code stands for: 1 turns left, any other value right (the mouse buttons are
// 1 left, 2 right, 4 middle; the shuffle draws 1 or 2).
constexpr TurnDirection directionOfCode(int code)
{
    return code == 1 ? TurnDirection::Left : TurnDirection::Right;
}

constexpr int kMinSize = 3;
constexpr int kMaxSize = 10;

// The level menu lists every size in order: item 1 is 3 x 3, the last item 10 x 10.
constexpr int kLevelItems = kMaxSize - kMinSize + 1;
constexpr int boardSizeOfLevel(int item) { return item + kMinSize - 1; }
constexpr int levelOfBoardSize(int n) { return n - kMinSize + 1; }

// The game as the player sees it, and as a save file holds it: the captions of the 101 cells
// lblVakje(0..100), text as they were written, their bold flags, and the difficulty as text.
// Caption 0 holds N ("07" from a save stays "07"); captions 1..N*N are the numbers, "H" standing
// for 100 on a 10 x 10 board; the cells above N*N are not on the board and hold "0". Text is kept
// as the save file's bytes (Latin-1). Bold is what the cell shows: a turn marks only the cells it
// turns, so a bold "H" laid out in place stays bold until a turn moves it.
struct Board {
    static constexpr int kCells = 101;

    Board() { captions.fill("0"); }

    std::array<std::string, kCells> captions;
    std::array<bool, kCells> bold{};
    std::string difficulty = "0"; // "0" beginner, "1" expert; a save may hold any number
    bool operator==(const Board&) const = default;
};

// The one reading of N from text: a whole number from 3 to 10 written in digits alone ("7",
// "07"); anything else names no size.
std::optional<int> boardSizeOf(std::string_view text);
// N of the board: its caption 0 read as above.
std::optional<int> boardSizeOf(const Board& board);

// The one reading of the difficulty from text, as a number with blanks around it allowed: 0 a
// beginner's, any other finite number an expert's ("1", "2", "1.0"); text that is no finite
// number ("expert", "inf", "1e999") holds none.
std::optional<Difficulty> difficultyOf(std::string_view text);
// The board's difficulty; a beginner's where the text holds none.
Difficulty difficultyOf(const Board& board);
// The text the difficulty menu writes: "0" or "1".
std::string captionOf(Difficulty difficulty);

// Cell i is in place when its caption is its own index in decimal: text, not value, so "07" in
// cell 7 and "H" in cell 100 are out of place.
bool isInPlace(const Board& board, int i);
// Sets the bold flag of cell i (1..100) by the in-place rule and changes nothing else.
void MarkeerVakje(Board& board, int i);

// The layout pass's marking: every cell of an N x N board bold by the in-place rule, and an
// in-place 100 written "H" (which then stays bold).
void PlaatsVakjes(Board& board, int n);

// A new board of N x N in order, as a level change lays it out before the shuffle: caption 0
// "N", the numbers 1..N*N (100 as a bold "H"), every cell bold, the cells above N*N "0".
Board newBoard(int n, Difficulty difficulty);

// The number a cell holds for the win test: its caption as a whole decimal number, "H" as 100.
std::optional<int> cellNumber(std::string_view caption);
// Won: every cell 1..N*N holds its own number. A board without a size is never won.
bool isWon(const Board& board);

// Where cell i of an N x N board stands, in twips: cell 1 at 480, 480, a pitch of 660.
struct GridPlace {
    int left;
    int top;
};
constexpr int kCellSize = 540;  // twips
constexpr int kCellPitch = 660; // twips: the cell plus a gap of 120
constexpr int kFirstCell = 480; // twips
constexpr GridPlace cellPlace(int n, int i)
{
    return {kFirstCell + kCellPitch * ((i - 1) % n), kFirstCell + kCellPitch * ((i - 1) / n)};
}

} // namespace zorrimo
