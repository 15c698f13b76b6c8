#include <QAction>

#include "frm_puzzel5.h"

namespace zorrimo {

void frmPuzzel5::mnuMoeilijkheid_Click(int index)
{
    if (index == 0) {
        mnuMoeilijkheid(0)->setChecked(true);
        mnuMoeilijkheid(1)->setChecked(false);
        mnuNiveau(1)->setEnabled(true);
    } else {
        mnuMoeilijkheid(1)->setChecked(true);
        mnuMoeilijkheid(0)->setChecked(false);
        // An expert's smallest board is 4 x 4: the ring fills a 3 x 3 board whole.
        mnuNiveau(1)->setEnabled(false);
        if (mnuNiveau(1)->isChecked()) {
            mnuNiveau(1)->setChecked(false);
            mnuNiveau(2)->setChecked(true);
        }
    }

    const bool beginner = mnuMoeilijkheid(0)->isChecked();
    lblMoeilijkheid->setText(beginner ? QStringLiteral("0") : QStringLiteral("1"));
    setPurpleField(beginner);

    // The difficulty is chosen once a run.
    mnuMoeilijkheidsgraad->setEnabled(false);
}

} // namespace zorrimo
