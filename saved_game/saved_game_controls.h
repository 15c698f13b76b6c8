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
    virtual void setGrootte(const QString& n) = 0;
    virtual QAction* mnuNiveau(int index) = 0;       // 1..8
    virtual QAction* mnuMoeilijkheid(int index) = 0; // 0..1
    virtual QAction* mnuMoeilijkheidsgraad() = 0;
    virtual void ZetKaders() = 0;
    // The purple field shpSpel2 is square; its top-left corner never moves.
    virtual void setPurpleFieldSize(int twips) = 0;
    // The window message boxes belong to.
    virtual QWidget* form() = 0;
    // The folder whose Data/ holds the save file.
    virtual SaveFolder saveFolder() const = 0;
};

} // namespace zorrimo
