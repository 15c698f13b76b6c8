#pragma once

#include <QString>

namespace zorrimo {

// The folder that holds the program's executable: Beeld/ lies in it.
QString programFolder();

// The process's current folder, read afresh on every call: Geluid/ lies under it.
QString currentFolder();

// The game's folder among the player's own data: ${XDG_DATA_HOME:-~/.local/share}/zorrimo. A
// relative XDG_DATA_HOME is not a place and counts as unset.
QString playerDataFolder();

// The folder whose Data/ holds the saved game.
struct SaveFolder {
    QString path;
    // The player's own folder is made on the first save; the Data/ of a program folder comes with
    // the program and is never made.
    bool madeOnFirstSave = false;
};

// Where this build keeps the saved game: beside the program, as a game played from its own folder
// does (make run, make install); in the player's own data folder for the build installed under
// /usr (ZORRIMO_SYSTEM_INSTALL), where no player can write beside the program. Fixed when the
// program is built, so that a player who happens to be allowed to write there (root) does not.
SaveFolder saveFolder();

// Makes the folder and every missing folder above it, each readable by its owner alone, and
// leaves the folders that are there as they are. The folder above each one it makes is synced, so
// that the new folder is still there after a crash of the machine. Returns whether the folder is
// there and every sync succeeded.
bool makeOwnerOnlyFolder(const QString& path);

// Waits until the names in the folder (files made, renamed or removed in it) are on the disk.
// Returns whether that worked.
bool syncFolder(const QString& path);

} // namespace zorrimo
