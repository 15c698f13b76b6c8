#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <memory>
#include <vector>

#include "board.h"
#include "board_keys.h"
#include "cell_label.h"
#include "control_array.h"
#include "saved_game.h"
#include "shape_control.h"
#include "stretched_picture.h"
#include "twips_placed.h"
#include "won_banner.h"

class QAction;
class QMenuBar;
class QTimer;

namespace zorrimo {

class MediaPlayer;
class RandomSource;
class SideScreens;
class SpokenNotice;
struct Glide;

using TwipsLabel = TwipsPlaced<QLabel>;

// The game screen: the board, the picture beside it, the won banner and the one menu.
//
// The game is one Board value, which the engine turns and this screen shows: every event that
// changes the game makes a new board and draws it into the 101 cells lblVakje(0..100) (label 0,
// never shown, holds N as text; cells above N x N are hidden). The menus' check marks and enabled
// states are the menu's own.
//
// Every control is a public member under its own name, and carries that name as its objectName.
// Members of a control array carry "name(index)", e.g. "lblVakje(7)", "mnuNiveau(3)". A menu item
// that opens a submenu is a QAction whose menu() is the submenu; both carry the item's name.
// Positions and sizes are in twips.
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
    // The one press of a cell, for the mouse (the left button turns left, the right and middle
    // buttons right), the keys, assistive tools and a finger.
    void lblVakje_MouseDown(int index, TurnDirection direction);
    void Timer1_Timer();
    void mnuHelp_Click();
    void mnuMuziek_Click();
    void mnuIntro_Click();
    void mnuInfo_Click();
    void mnuStoppen_Click();
    void mnuOpslaan_Click();
    void mnuOpenen_Click();

    // The board frame and the picture beside it for a board of N x N; another N changes nothing.
    void ZetKaders(int n);
    // Shows the won banner blinking and shortens the picture and its frame to clear it.
    void ToonGewonnen();

    // The game on screen.
    const Board& board() const { return board_; }
    // Where the keyboard stands on the board.
    const KeyboardCursor& keyboardCursor() const { return cursor_; }
    // The screens the menu opens; null until the side screens are there.
    void setSideScreens(SideScreens* screens) { sideScreens_ = screens; }

    QPointer<QWidget> AnderScherm; // the side screen the menu opened last

    // Controls, front to back as drawn: imgSpel, shpSpel, lblGewonnen, lblVakje, shpSpel2,
    // shpSpel3, lblMoeilijkheid (hidden; it shows the board's difficulty text).
    CellLabelArray lblVakje;
    StretchedPicture* imgSpel = nullptr;
    ShapeControl* shpSpel = nullptr;
    WonBanner* lblGewonnen = nullptr;
    ShapeControl* shpSpel2 = nullptr;
    ShapeControl* shpSpel3 = nullptr;
    TwipsLabel* lblMoeilijkheid = nullptr;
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
    void buildControls(QWidget* clientArea);
    void buildMenu();
    void showBoard();
    void showDifficulty();
    void checkLevelOf(int n);
    void slide(const std::vector<Glide>& glides);
    void pressCell(int index, TurnDirection direction, CellLabel::PressedBy by);
    void tell(const QString& text);
    void sayBoard();
    void standIn(QWidget* (SideScreens::*show)());
    void unload();

    Board board_;
    std::unique_ptr<RandomSource> random_;
    std::chrono::milliseconds slideHold_;
    QString programFolder_;
    SaveFolder saveFolder_;
    QWidget* clientArea_ = nullptr;
    KeyboardCursor cursor_{lblVakje};
    SpokenNotice* notice_ = nullptr;
    bool boardToSay_ = true; // not yet active since it was first shown, or shown again
    SideScreens* sideScreens_ = nullptr;
    bool unloading_ = false;
};

// The banner text for a won board: the next level for N below 10, otherwise by difficulty.
QString wonMessage(int n, Difficulty difficulty);

// What a listener hears of the game screen, in short Dutch sentences that nothing on screen shows.
// A turn: the numbers now in the turned cells, in reading order, and which are home. "Gedraaid: 3,
// 1, 4 en 6. 1 en 4 staan op hun plaats."
QString spokenTurn(const Board& board, const std::vector<int>& cells);
// A new board: "Speelveld van 4 bij 4 vakjes, beginneling."
QString spokenBoard(int n, Difficulty difficulty);
// "Muziek aan." or "Muziek uit."
QString spokenMusic(bool on);

} // namespace zorrimo
