#include "save_commands.h"

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <algorithm>

#include "algemeen.h"
#include "board_layout.h"
#include "cell_labels.h"
#include "folders.h"
#include "message_box.h"
#include "messages.h"
#include "saved_game_controls.h"

namespace zorrimo {

namespace {

constexpr int kBeginnerField = 1335;
constexpr int kExpertField = 1935;

QString itemAt(const QListWidget& list, int index)
{
    return index >= 0 && index < list.count() ? list.item(index)->text() : QString();
}

// The board size a file starts with: a whole number from 3 to 10, or 0.
int boardSizeOf(const QString& item)
{
    bool ok = false;
    const int n = item.toInt(&ok);
    const bool digitsOnly =
        !item.isEmpty() && std::all_of(item.begin(), item.end(), [](QChar c) { return c.isDigit(); });
    return ok && digitsOnly && isBoardSize(n) ? n : 0;
}

bool isNumber(const QString& item)
{
    bool ok = false;
    item.trimmed().toDouble(&ok);
    return ok;
}

double difficultyOf(const QString& caption) { return caption.trimmed().toDouble(); }

void tell(SavedGameControls& screen, const QString& text)
{
    showMessage(screen.form(), messages::kTitle, text);
}

void tell(SavedGameControls& screen, const char* text) { tell(screen, QString::fromLatin1(text)); }

} // namespace

QString savePath(const QString& saveFolder) { return saveFolder + "/Data" + "/puzzel5.dat"; }

void mnuOpslaan_Click(SavedGameControls& screen)
{
    CellLabels& cells = screen.lblVakje();
    const QString n = QString::fromStdString(cells.caption(0));
    screen.setGrootte(n);
    QListWidget& list = screen.List1();
    const int count = n.toInt();
    for (int i = 0; i <= count * count && i < CellLabels::kCount; ++i)
        list.addItem(QString::fromStdString(cells.caption(i)));
    list.addItem(screen.lblMoeilijkheid());
    const SaveFolder folder = screen.saveFolder();
    // A folder that cannot be made, or whose making cannot be synced, fails the save.
    const bool written = (!folder.madeOnFirstSave || makeOwnerOnlyFolder(folder.path + "/Data")) &&
                         SchrijfLijst(savePath(folder.path), list);
    list.clear();
    if (written)
        tell(screen, messages::kSaved);
    else
        tell(screen,
             QString::fromLatin1(messages::kNotSaved).arg(QDir::toNativeSeparators(folder.path + "/Data")));
}

void mnuOpenen_Click(SavedGameControls& screen)
{
    if (!BestandBestaat(savePath(screen.saveFolder().path))) {
        tell(screen, messages::kNothingSaved);
        return;
    }

    // The file is read and checked before anything on the board changes.
    QListWidget& list = screen.List1();
    list.clear();
    const bool read = LeesLijst(savePath(screen.saveFolder().path), list);
    const int n = boardSizeOf(itemAt(list, 0));
    if (!read || list.count() == 0 || n == 0 || !isNumber(itemAt(list, list.count() - 1))) {
        list.clear();
        tell(screen, messages::kNotOpened);
        return;
    }

    CellLabels& cells = screen.lblVakje();
    for (int i = 1; i < CellLabels::kCount; ++i) {
        cells.setVisible(i, false);
        cells.setCaption(i, "0");
    }
    screen.setGrootte(itemAt(list, 0));
    for (int i = 0; i <= n * n; ++i)
        cells.setCaption(i, itemAt(list, i).toStdString());
    screen.setLblMoeilijkheid(itemAt(list, list.count() - 1));

    for (int level = 1; level <= 8; ++level)
        screen.mnuNiveau(level)->setChecked(false);
    screen.ZetKaders();
    screen.mnuNiveau(n - 2)->setChecked(true);
    const bool beginner = difficultyOf(screen.lblMoeilijkheid()) == 0;
    screen.mnuMoeilijkheid(0)->setChecked(beginner);
    screen.mnuMoeilijkheid(1)->setChecked(!beginner);
    screen.mnuNiveau(1)->setEnabled(beginner);

    PlaatsVakjes(cells, n, Marking::Off);
    // Bold tells the player a cell is in place, so the opened numbers are marked as they are:
    // the weights of the game before would tell lies. The captions stay as the file has them.
    for (int i = 1; i <= n * n; ++i)
        MarkeerVakje(cells, i);
    screen.setPurpleFieldSize(difficultyOf(screen.lblMoeilijkheid()) == 0 ? kBeginnerField : kExpertField);
    list.clear();
    screen.mnuMoeilijkheidsgraad()->setEnabled(false);
    tell(screen, messages::kOpened);
}

} // namespace zorrimo
