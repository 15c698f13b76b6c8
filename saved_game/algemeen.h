#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zorrimo {

// Whether path names an ordinary file: a regular file (not a folder, device or socket) whose
// name does not begin with a dot. The empty path is never one.
bool BestandBestaat(const QString& path);

// Writes every item of the list to the file at path, one a line, each ended by CR LF. An item
// that LeesLijst would not read back from a plain line (one with a comma or a line end, or that
// begins with a blank or a double quote) is written in double quotes. The new file is written
// beside the old one, as path + ".tmp", and renamed into place only when it is on the disk, so a
// failed or interrupted save leaves the old file whole; the next save clears away what an
// interrupted one left. The folder is synced after the rename: once this returns true, the new
// file survives a crash of the program and of the machine. A read-only file is not replaced; a
// link is followed. Returns whether the file was written and synced.
bool SchrijfLijst(const QString& path, const QStringList& list);

// Appends the items of the file at path to the end of the list, in file order. Items are
// separated by line ends and commas; spaces before an item are skipped, and an item that
// begins with a double quote runs to the next one. Runs no window event while it reads.
// Returns false, with nothing appended, when the file cannot be read.
bool LeesLijst(const QString& path, QStringList& list);

// The bytes SchrijfLijst writes for the items, and the items LeesLijst reads from bytes.
QByteArray listLines(const QStringList& items);
QStringList listItems(const QByteArray& bytes);

// Makes the folder and every missing folder above it, each readable by its owner alone, and
// leaves the folders that are there as they are. The folder above each one it makes is synced, so
// that the new folder is still there after a crash of the machine. Returns whether the folder is
// there and every sync succeeded.
bool makeOwnerOnlyFolder(const QString& path);

// Waits until the names in the folder (files made, renamed or removed in it) are on the disk.
// Returns whether that worked.
bool syncFolder(const QString& path);

} // namespace zorrimo
