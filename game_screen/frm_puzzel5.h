#pragma once

#include <QLabel>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>

#include "board_layout.h"
#include "control_array.h"
#include "difficulty.h"
#include "folders.h"
#include "qt_cell_labels.h"
#include "shape_control.h"
#include "spoken_text.h"
#include "stretched_picture.h"
#include "turn_direction.h"
#include "twips_placed.h"
#include "won_banner.h"

class QAction;
class QListWidget;
class QMenuBar;
class QTimer;

namespace zorrimo {

class KeyboardCursor;
class MediaPlayer;
class RandomSource;
class Rotatie;
class SideScreens;
class SlidePainter;
class SpokenNotice;

using TwipsLabel = TwipsPlaced<QLabel>;

// The game screen: the board, the picture beside it, the won banner and the one menu. The
// state of a game lives in its controls: the captions of lblVakje(0..100) (label 0 holds N),
// the caption of the hidden lblMoeilijkheid ("0" beginner, "1" expert), and the check marks
// and enabled states of the menus.
//
// Every control is a public member under its own name, and carries that name as its
// objectName. Members of a control array carry "name(index)", e.g. "lblVakje(7)",
// "mnuNiveau(3)", "mnuMoeilijkheid(0)". A menu item that opens a submenu is a QAction whose
// menu() is the submenu; both carry the item's name. Positions and sizes are in twips.
class frmPuzzel5 final : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kSlideHold{4};

    struct Setup {
        std::unique_ptr<MediaPlayer> player;
        std::unique_ptr<RandomSource> random;
        std::chrono::milliseconds slideHold = kSlideHold; // per slide step
        QString programFolder;                            // Beeld/ lies in it
        SaveFolder saveFolder;                            // Data/ lies in it
    };

    explicit frmPuzzel5(Setup setup);
    ~frmPuzzel5() override;

    // Events.
    void Form_Load();
    void mnuNiveau_Click(int index);
    void mnuMoeilijkheid_Click(int index);
    void lblVakje_MouseDown(int index, TurnDirection direction);
    void Timer1_Timer();
    void mnuHelp_Click();
    void mnuMuziek_Click();
    void mnuIntro_Click();
    void mnuInfo_Click();
    void mnuStoppen_Click();
    void mnuOpslaan_Click();
    void mnuOpenen_Click();

    // Board frame and picture geometry for Grootte, from the frame table. A Grootte that is
    // not 3..10 changes nothing.
    void ZetKaders();
    // Shows the won banner blinking and shortens the picture and its frame to clear it.
    void ToonGewonnen();
    // Shows the difficulty lblMoeilijkheid holds: the check marks of the difficulty menu, whether
    // "3 x 3 vakjes" may be chosen, and the purple field's size.
    void showDifficulty();
    // Label 0's caption is the authority on N, written as a save file holds it ("07" stays "07").
    // copyBoardSize copies it to Grootte; showBoardSize also checks its item of the level menu
    // alone. Only the expert's move from "3 x 3 vakjes" to "4 x 4 vakjes" checks an item
    // besides, and leaves the board as it is.
    void copyBoardSize();
    void showBoardSize();

    // The cell labels as the turning engine and the layout pass see them.
    CellLabels& cells() { return cellLabels_; }
    // Where the keyboard stands on the board.
    const KeyboardCursor& keyboardCursor() const { return *cursor_; }
    // Grootte read as a board size: 3..10, or nothing when it holds no such number.
    std::optional<int> boardSize() const;
    // The folder Beeld/ lies in.
    const QString& programFolder() const { return programFolder_; }
    // The folder the save file's Data/ lies in.
    const SaveFolder& saveFolder() const { return saveFolder_; }
    // The screens the menu opens; null until the side screens are there.
    void setSideScreens(SideScreens* screens) { sideScreens_ = screens; }

    // Form-level state.
    QVariant Grootte;              // N, copied from label 0; tests may give a number
    QPointer<QWidget> AnderScherm; // the side screen the menu opened last

    // Controls, front to back as drawn: imgSpel, shpSpel, lblGewonnen, lblVakje, shpSpel2,
    // shpSpel3, lblMoeilijkheid.
    CellLabelArray lblVakje;
    StretchedPicture* imgSpel = nullptr;
    ShapeControl* shpSpel = nullptr;
    WonBanner* lblGewonnen = nullptr;
    ShapeControl* shpSpel2 = nullptr;
    ShapeControl* shpSpel3 = nullptr;
    TwipsLabel* lblMoeilijkheid = nullptr;
    QListWidget* List1 = nullptr;
    QTimer* Timer1 = nullptr;
    std::unique_ptr<MediaPlayer> MediaPlayer1;

    // The menu.
    QMenuBar* menuBar = nullptr;
    QAction* mnuMenu = nullptr;
    QAction* mnuMoeilijkheidsgraad = nullptr;
    ControlArray<QAction, 0, 1> mnuMoeilijkheid;
    QAction* mnuNiveau0 = nullptr;
    ControlArray<QAction, 1, kLevelItems> mnuNiveau;
    QAction* tussenlijn2 = nullptr;
    QAction* mnuOpslaan = nullptr;
    QAction* mnuOpenen = nullptr;
    QAction* tussenlijn3 = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnuMuziek = nullptr;
    QAction* tussenlijn4 = nullptr;
    QAction* mnuIntro = nullptr;
    QAction* mnuInfo = nullptr;
    QAction* tussenlijn5 = nullptr;
    QAction* mnuStoppen = nullptr;

signals:
    // Emitted when "Stoppen" unloads the screen; it is deleted once the event loop runs.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class PressedBy { Mouse, KeyOrAssistiveTool };

    void buildControls(QWidget* clientArea);
    void buildMenu();
    void setFrameRow(int n);
    void numberCells(int n);
    void shuffle(int n, int steps);
    void randomTurn(int n);
    Difficulty difficulty() const;
    std::optional<int> boardSizeOnLabelZero() const;
    void unload();
    void standIn(QWidget* (SideScreens::*show)());
    void pressCell(int index, TurnDirection direction, PressedBy by);
    bool inOrder(int n) const;
    std::vector<TurnedCell> turnedCells() const;
    void sayBoard();

    std::unique_ptr<RandomSource> random_;
    QtCellLabels cellLabels_{lblVakje};
    std::unique_ptr<Rotatie> rotatie_;
    std::unique_ptr<SlidePainter> slidePainter_;
    std::unique_ptr<KeyboardCursor> cursor_;
    SpokenNotice* notice_ = nullptr;
    bool boardToSay_ = true; // not yet active since it was first shown, or shown again
    SideScreens* sideScreens_ = nullptr;
    QString programFolder_;
    SaveFolder saveFolder_;
    bool unloading_ = false;
};

// The banner text for a won board: the next level for N below 10, otherwise by difficulty.
QString wonMessage(int n, bool beginner);

} // namespace zorrimo
