#pragma once

#include <QString>

#include "folders.h"

class QAction;
class QListWidget;
class QWidget;

namespace zorrimo {

class CellLabels;

// The controls of the game screen that the save and open commands read and write. The game
// screen implements this.
class SavedGameControls {
public:
    virtual ~SavedGameControls() = default;

    virtual CellLabels& lblVakje() = 0;
    virtual QListWidget& List1() = 0;
    virtual QString lblMoeilijkheid() const = 0;
    virtual void setLblMoeilijkheid(const QString& caption) = 0;
    // Label 0's caption is the authority on N: copies it to Grootte; showBoardSize also checks
    // its item of the level menu alone.
    virtual void copyBoardSize() = 0;
    virtual void showBoardSize() = 0;
    virtual QAction* mnuMoeilijkheidsgraad() = 0;
    virtual void ZetKaders() = 0;
    // Shows the difficulty lblMoeilijkheid holds: the check marks of the difficulty menu, whether
    // "3 x 3 vakjes" may be chosen, and the purple field's size.
    virtual void showDifficulty() = 0;
    // The window message boxes belong to.
    virtual QWidget* form() = 0;
    // The folder whose Data/ holds the save file.
    virtual SaveFolder saveFolder() const = 0;
};

} // namespace zorrimo
