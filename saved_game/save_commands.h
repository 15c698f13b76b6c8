#pragma once

#include <QString>

namespace zorrimo {

class SavedGameControls;

// The one save slot: Data/puzzel5.dat in the save folder.
QString savePath(const QString& saveFolder);

// "Dit spel bewaren": writes N, the N*N captions and the difficulty to the save file and tells
// the player whether that worked. A save folder of the player's own is made first when it is
// missing. The game on screen does not change.
void mnuOpslaan_Click(SavedGameControls& screen);

// "Vorig spel openen": replaces the game on screen with the saved one, without shuffling, and
// brings the menus in line with it; every cell is bold exactly when it shows its own number.
// A missing, unreadable or damaged file leaves the game on screen exactly as it was and tells
// the player why.
void mnuOpenen_Click(SavedGameControls& screen);

} // namespace zorrimo
