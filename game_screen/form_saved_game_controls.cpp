#include "form_saved_game_controls.h"

#include "frm_puzzel5.h"

namespace zorrimo {

CellLabels& FormSavedGameControls::lblVakje() { return form_.cells(); }
QListWidget& FormSavedGameControls::List1() { return *form_.List1; }
QString FormSavedGameControls::lblMoeilijkheid() const { return form_.lblMoeilijkheid->text(); }
void FormSavedGameControls::setLblMoeilijkheid(const QString& caption)
{
    form_.lblMoeilijkheid->setText(caption);
}
void FormSavedGameControls::copyBoardSize() { form_.copyBoardSize(); }
void FormSavedGameControls::showBoardSize() { form_.showBoardSize(); }
QAction* FormSavedGameControls::mnuMoeilijkheidsgraad() { return form_.mnuMoeilijkheidsgraad; }
void FormSavedGameControls::ZetKaders() { form_.ZetKaders(); }
void FormSavedGameControls::showDifficulty() { form_.showDifficulty(); }

QWidget* FormSavedGameControls::form() { return &form_; }
SaveFolder FormSavedGameControls::saveFolder() const { return form_.saveFolder(); }

} // namespace zorrimo
