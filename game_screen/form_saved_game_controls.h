#pragma once

#include "saved_game_controls.h"

namespace zorrimo {

class frmPuzzel5;

// The game screen's controls as the save and open commands reach them.
class FormSavedGameControls final : public SavedGameControls {
public:
    explicit FormSavedGameControls(frmPuzzel5& form) : form_(form) {}

    CellLabels& lblVakje() override;
    QListWidget& List1() override;
    QString lblMoeilijkheid() const override;
    void setLblMoeilijkheid(const QString& caption) override;
    void copyBoardSize() override;
    void showBoardSize() override;
    QAction* mnuMoeilijkheidsgraad() override;
    void ZetKaders() override;
    void showDifficulty() override;
    QWidget* form() override;
    SaveFolder saveFolder() const override;

private:
    frmPuzzel5& form_;
};

} // namespace zorrimo
