#include <QAction>
#include <QStringList>

#include "frm_puzzel5.h"
#include "rotatie.h"
#include "spoken_notice.h"

namespace zorrimo {

namespace {

// The number a cell holds for the win test: its caption as a whole decimal number, "H" as
// 100. Any other text (only a damaged save file can bring one) is never in order.
std::optional<int> cellNumber(const QString& caption)
{
    if (caption == QLatin1String("H"))
        return 100;
    bool ok = false;
    const int number = caption.toInt(&ok, 10);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

QString wonMessage(int n, bool beginner)
{
    if (n != 10)
        return QStringLiteral("Prima ! Je slaagde op dit niveau. Probeer eens het volgende niveau ( ") +
               QString::number(n - 1) + QStringLiteral(" )");
    if (beginner)
        return QStringLiteral("Je bent de beginnelingen-kampioen. Probeer nu eens als expert.");
    return QStringLiteral("Fantastisch ! Je slaagde als expert. Je hebt wereldklasse !");
}

void frmPuzzel5::lblVakje_MouseDown(int index, TurnDirection direction)
{
    copyBoardSize();
    // Label 0 is the authority on the board size; a caption that names none (a damaged save
    // file) leaves nothing to turn, and an empty board must not count as won.
    const std::optional<int> n = boardSize();
    if (!n)
        return;
    rotatie_->RoteerBlok(direction, *n, index, difficulty(), TurnMotion::Slide);

    // Whatever pressed the cell, the ear hears what moved, and the banner when it was won.
    QStringList spoken;
    if (const std::vector<TurnedCell> turned = turnedCells(); !turned.empty())
        spoken << spokenTurn(turned);
    if (inOrder(*n)) {
        lblGewonnen->setText(wonMessage(*n, mnuMoeilijkheid(0)->isChecked()));
        ToonGewonnen();
        spoken << lblGewonnen->text();
    }
    if (!spoken.isEmpty())
        notice_->say(spoken.join(u' '));
}

bool frmPuzzel5::inOrder(int n) const
{
    for (int i = 1; i <= n * n; ++i) {
        if (cellNumber(lblVakje(i)->text()) != i)
            return false;
    }
    return true;
}

std::vector<TurnedCell> frmPuzzel5::turnedCells() const
{
    std::vector<TurnedCell> turned;
    for (const int i : rotatie_->turnedCells())
        turned.push_back({lblVakje(i)->text(), lblVakje(i)->font().bold()});
    return turned;
}

} // namespace zorrimo
