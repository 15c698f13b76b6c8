#include "algemeen.h"
#include "board_layout.h"
#include "fake_cells.h"
#include "fuzz_check.h"
#include "save_file.h"

#include <cstdint>

// Bytes as the save file, read by the save file's own rules, without widgets: the items the list
// file holds, the game the open command takes from them or refuses, and the board it builds. An
// opened game is saved and opened again, and must come back the same.

namespace zorrimo::test {
namespace {

// A 10 x 10 game under way, so that an open must hide and clear every cell it does not use.
const FakeCells& gameUnderWay()
{
    static const FakeCells board = [] {
        FakeCells cells;
        cells.newBoard(10);
        cells.setCaption(1, "2");
        cells.setCaption(2, "1");
        PlaatsVakjes(cells, 10, Marking::On);
        return cells;
    }();
    return board;
}

// The board an open built for the game: cells 1 to N x N on the grid, shown, with the saved
// captions and bold exactly when in place; every other cell hidden and "0".
void checkBoard(const FakeCells& cells, const SavedGame& game)
{
    const int n = game.n;
    check(cells.caption(0) == game.captions.value(0).toStdString(), "label 0 holds N as the file has it");
    for (int i = 1; i < CellLabels::kCount; ++i) {
        if (i > n * n) {
            check(!cells.cells.at(i).visible && cells.caption(i) == "0", "a cell off the board is hidden and 0");
            continue;
        }
        const int row = (i - 1) / n, column = (i - 1) % n;
        check(cells.cells.at(i).visible, "every cell of the board is shown");
        check(cells.left(i) == kFirstCell + column * kCellPitch &&
                  cells.top(i) == kFirstCell + row * kCellPitch,
              "every cell of the board stands in its place on the grid");
        check(cells.caption(i) == game.captions.value(i).toStdString(),
              "a cell holds the caption the file gave it");
        check(cells.bold(i) == (cells.caption(i) == std::to_string(i)), "bold exactly when in place");
    }
}

void readOneFile(const QByteArray& bytes)
{
    const QStringList items = listItems(bytes);
    const std::optional<SavedGame> game = savedGameOf(items);
    static const QStringList kSizes = {"3", "4", "5", "6", "7", "8", "9", "10"};
    if (!items.isEmpty() && kSizes.contains(items.first()) && (items.last() == "0" || items.last() == "1"))
        check(game.has_value(), "a file that starts with a size and ends with a difficulty opens");
    if (!game)
        return;
    check(isBoardSize(game->n) && game->captions.size() == game->n * game->n + 1,
          "an opened game is 3 x 3 to 10 x 10, with a caption for every cell");
    check(game->captions.first() == items.first() && game->difficulty == items.last(),
          "N is the first item and the difficulty the last");
    for (int i = 1; i <= game->n * game->n; ++i)
        check(game->captions[i] == items.value(i),
              "cell i holds item i, and the cells a short file lacks are empty");

    FakeCells cells = gameUnderWay();
    buildBoard(cells, *game);
    checkBoard(cells, *game);

    const QStringList saved = savedItems(cells, game->difficulty);
    check(saved.size() == game->n * game->n + 2, "a save writes N x N + 2 items");
    const QStringList readBack = listItems(listLines(saved));
    check(readBack == saved, "the list file carries every item of an opened game unchanged");
    const std::optional<SavedGame> again = savedGameOf(readBack);
    check(again && *again == *game, "saving an opened game and opening it again gives the same game");
    FakeCells reopened = gameUnderWay();
    buildBoard(reopened, *again);
    check(reopened.cells == cells.cells, "the game opened again builds the same board");
}

} // namespace
} // namespace zorrimo::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zorrimo::test::readOneFile(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
