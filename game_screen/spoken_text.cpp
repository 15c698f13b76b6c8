/*
 * Builds the Dutch sentences a screen reader speaks about cells, turns, the board and the music.
 * The functions read no controls: callers pass in the captions and flags, and get back plain text
 * to speak.
 */
#include "spoken_text.h"

#include <QStringList>

namespace zorrimo {

namespace {

// A 10 x 10 board shows 100 as "H", for lack of room; the ear has room for the number.
QString spokenNumber(const QString& caption)
{
    return caption == QLatin1String("H") ? QStringLiteral("100") : caption;
}

// "3", "3 en 6", "3, 1, 4 en 6".
QString spokenList(const QStringList& items)
{
    // No items give an empty text and one item stands alone; the line below needs at least two,
    // for a part before " en " and a last item.
    if (items.size() < 2)
        return items.join(QString());
    return items.first(items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" en ") + items.last();
}

} // namespace

QString spokenCell(int index, const QString& caption, bool inPlace)
{
    const QString cell = QStringLiteral("Vakje %1: %2").arg(index).arg(spokenNumber(caption));
    return inPlace ? cell + QStringLiteral(", op zijn plaats") : cell;
}

QString spokenExampleCell(const QString& caption, bool next)
{
    const QString cell = QStringLiteral("Vakje %1").arg(caption);
    return next ? cell + QStringLiteral(", nu aan de beurt") : cell;
}

// Captions 3, 1 and "H", with only "H" in place, give "Gedraaid: 3, 1 en 100. 100 staat op zijn
// plaats." With no cell in place the first sentence stands alone. The list should not be empty, as
// the sentence would then name no number; lblVakje_MouseDown checks this before it calls.
QString spokenTurn(const std::vector<TurnedCell>& cells)
{
    QStringList numbers;
    QStringList home;
    for (const TurnedCell& cell : cells) {
        numbers << spokenNumber(cell.caption);
        if (cell.inPlace)
            home << spokenNumber(cell.caption);
    }
    QString sentence = QStringLiteral("Gedraaid: %1.").arg(spokenList(numbers));
    if (home.size() == 1)
        sentence += QStringLiteral(" %1 staat op zijn plaats.").arg(home.first());
    else if (home.size() > 1)
        sentence += QStringLiteral(" %1 staan op hun plaats.").arg(spokenList(home));
    return sentence;
}

QString spokenBoard(int n, bool beginner)
{
    // The first arg fills both places of %1, the second fills %2: 4 and true give "Speelveld van 4
    // bij 4 vakjes, beginneling."
    return QStringLiteral("Speelveld van %1 bij %1 vakjes, %2.")
        .arg(n)
        .arg(beginner ? QStringLiteral("beginneling") : QStringLiteral("voor experts"));
}

QString spokenMusic(bool on) { return on ? QStringLiteral("Muziek aan.") : QStringLiteral("Muziek uit."); }

} // namespace zorrimo
