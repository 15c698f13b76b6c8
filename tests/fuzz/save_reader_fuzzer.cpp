#include "algemeen.h"
#include "fuzz_check.h"
#include "saved_game.h"

#include <QString>
#include <cmath>
#include <cstdint>

// Bytes as the save file, read by the save file's own rules, without widgets: the items the list
// file holds, and the board the open command takes from them or refuses. An opened board is saved
// and opened again, and must come back the same. Every item is also read the three ways the game
// reads text (N, a difficulty, a cell's number for the win test), each against Qt's own reading of
// numbers as the oracle.

namespace zorrimo::test {
namespace {

void checkReadings(const QString& item)
{
    const std::string text = item.toLatin1().toStdString();

    bool isInt = false;
    const int size = item.toInt(&isInt);
    const bool digitsOnly =
        !item.isEmpty() && std::all_of(item.begin(), item.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    const std::optional<int> expectedSize =
        isInt && digitsOnly && size >= kMinSize && size <= kMaxSize ? std::optional(size) : std::nullopt;
    check(boardSizeOf(text) == expectedSize, "N is read from digits alone, 3 to 10");

    bool isNumber = false;
    const double number = item.trimmed().toDouble(&isNumber);
    const std::optional<Difficulty> expectedDifficulty =
        isNumber && std::isfinite(number)
            ? std::optional(number == 0 ? Difficulty::Beginner : Difficulty::Expert)
            : std::nullopt;
    check(difficultyOf(text) == expectedDifficulty, "the difficulty is the text read as a finite number");

    bool isWhole = false;
    const int whole = item.toInt(&isWhole, 10);
    const std::optional<int> expectedNumber =
        item == "H" ? std::optional(100) : isWhole ? std::optional(whole) : std::nullopt;
    check(cellNumber(text) == expectedNumber, "a cell's number is its caption as a whole number, H as 100");
}

void readOneFile(const QByteArray& bytes)
{
    const QStringList items = listItems(bytes);
    for (const QString& item : items)
        checkReadings(item);
    const std::optional<Board> board = savedBoard(items);
    static const QStringList kSizes = {"3", "4", "5", "6", "7", "8", "9", "10"};
    if (!items.isEmpty() && kSizes.contains(items.first()) && (items.last() == "0" || items.last() == "1"))
        check(board.has_value(), "a file that starts with a size and ends with a difficulty opens");
    if (!board)
        return;
    const std::optional<int> n = boardSizeOf(*board);
    check(n.has_value(), "an opened board is 3 x 3 to 10 x 10");
    check(QString::fromLatin1(board->captions[0]) == items.first() &&
              QString::fromLatin1(board->difficulty) == items.last(),
          "N is the first item and the difficulty the last, as the file has them");
    for (int i = 1; i < Board::kCells; ++i) {
        if (i > *n * *n) {
            check(board->captions[i] == "0" && !board->bold[i], "a cell off the board holds 0");
            continue;
        }
        check(QString::fromLatin1(board->captions[i]) == items.value(i),
              "cell i holds item i, and the cells a short file lacks are empty");
        check(board->bold[i] == (board->captions[i] == std::to_string(i)), "bold exactly when in place");
    }

    const QStringList saved = savedLines(*board);
    check(saved.size() == *n * *n + 2, "a save writes N x N + 2 items");
    const QStringList readBack = listItems(listLines(saved));
    check(readBack == saved, "the list file carries every item of an opened game unchanged");
    check(savedBoard(readBack) == board, "saving an opened game and opening it again gives the same game");
}

} // namespace
} // namespace zorrimo::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zorrimo::test::readOneFile(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
