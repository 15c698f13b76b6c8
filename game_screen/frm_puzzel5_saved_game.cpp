/*
 * Saves and opens a game from the menu by lending this form's controls to the save commands for
 * one call.
 */
#include "form_saved_game_controls.h"
#include "frm_puzzel5.h"
#include "keyboard_cursor.h"
#include "save_commands.h"

namespace zorrimo {

void frmPuzzel5::mnuOpslaan_Click()
{
    FormSavedGameControls controls(*this);
    zorrimo::mnuOpslaan_Click(controls);
}

void frmPuzzel5::mnuOpenen_Click()
{
    FormSavedGameControls controls(*this);
    zorrimo::mnuOpenen_Click(controls);
    // The opened board may not show the cursor's old cell.
    cursor_->returnToBoard();
}

} // namespace zorrimo
