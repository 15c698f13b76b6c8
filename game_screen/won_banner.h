#pragma once

#include <QLabel>

#include "twips_placed.h"

namespace zorrimo {

// The won banner lblGewonnen. Assistive tools read it as an alert, and hear it once for each
// win: when it shows, not when it blinks.
class WonBanner final : public TwipsPlaced<QLabel> {
public:
    explicit WonBanner(QWidget* parent);

    // Shows the banner and announces it, also when an earlier win left it showing.
    void showAndAnnounce();
};

} // namespace zorrimo
