#include "save_file.h"

#include <algorithm>

#include "board_layout.h"
#include "cell_labels.h"
#include "difficulty_caption.h"

namespace zorrimo {

namespace {

// The board size a file starts with: written in digits alone, a size from 3 to 10; else 0.
int boardSizeOfItem(const QString& item)
{
    bool ok = false;
    const int n = item.toInt(&ok);
    const bool digitsOnly =
        !item.isEmpty() && std::all_of(item.begin(), item.end(), [](QChar c) { return c.isDigit(); });
    return ok && digitsOnly ? boardSizeOf(n).value_or(0) : 0;
}

} // namespace

std::optional<SavedGame> savedGameOf(const QStringList& items)
{
    const int n = items.isEmpty() ? 0 : boardSizeOfItem(items.first());
    if (n == 0 || !difficultyOf(items.last()))
        return std::nullopt;
    SavedGame game{n, {}, items.last()};
    for (int i = 0; i <= n * n; ++i)
        game.captions << items.value(i);
    return game;
}

void buildBoard(CellLabels& cells, const SavedGame& game)
{
    for (int i = 1; i < CellLabels::kCount; ++i) {
        cells.setVisible(i, false);
        cells.setCaption(i, "0");
    }
    for (int i = 0; i <= game.n * game.n; ++i)
        cells.setCaption(i, game.captions.value(i).toStdString());
    PlaatsVakjes(cells, game.n, Marking::Off);
    // Bold tells the player a cell is in place, so the opened numbers are marked as they are:
    // the weights of the game before would tell lies. The captions stay as the file has them.
    for (int i = 1; i <= game.n * game.n; ++i)
        MarkeerVakje(cells, i);
}

QStringList savedItems(const CellLabels& cells, const QString& difficulty)
{
    const int n = QString::fromStdString(cells.caption(0)).toInt();
    QStringList items;
    for (int i = 0; i <= qint64(n) * n && i < CellLabels::kCount; ++i)
        items << QString::fromStdString(cells.caption(i));
    return items << difficulty;
}

} // namespace zorrimo
