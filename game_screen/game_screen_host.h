#pragma once

namespace zorrimo {

class SideScreens;
class frmPuzzel5;

// The one game screen of a run. It is loaded (its Load runs) the first time it is shown,
// hidden and shown again around the help and info screens, and unloaded by "Stoppen"; a
// later show loads it anew.
void setSideScreens(SideScreens* screens);

// Loads the game screen if it is not loaded, shows it and brings it to the front.
void showGameScreen();

// The loaded game screen, or null.
frmPuzzel5* loadedGameScreen();

} // namespace zorrimo
