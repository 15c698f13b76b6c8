#include "save_commands.h"

#include <QAction>
#include <QDir>
#include <QListWidget>

#include "algemeen.h"
#include "cell_labels.h"
#include "folders.h"
#include "message_box.h"
#include "messages.h"
#include "save_file.h"
#include "saved_game_controls.h"

namespace zorrimo {

namespace {

void tell(SavedGameControls& screen, const QString& text)
{
    showMessage(screen.form(), messages::kTitle, text);
}

void tell(SavedGameControls& screen, const char* text) { tell(screen, QString::fromLatin1(text)); }

} // namespace

QString savePath(const QString& saveFolder) { return saveFolder + "/Data" + "/puzzel5.dat"; }

void mnuOpslaan_Click(SavedGameControls& screen)
{
    const CellLabels& cells = screen.lblVakje();
    screen.copyBoardSize();
    QListWidget& list = screen.List1();
    list.addItems(savedItems(cells, screen.lblMoeilijkheid()));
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
    const std::optional<SavedGame> game = read ? savedGameOf(itemsOf(list)) : std::nullopt;
    if (!game) {
        list.clear();
        tell(screen, messages::kNotOpened);
        return;
    }

    buildBoard(screen.lblVakje(), *game);
    screen.setLblMoeilijkheid(game->difficulty);
    screen.showBoardSize();
    screen.ZetKaders();
    screen.showDifficulty();
    list.clear();
    screen.mnuMoeilijkheidsgraad()->setEnabled(false);
    tell(screen, messages::kOpened);
}

} // namespace zorrimo
