#pragma once

#include <QString>

namespace zorrimo {

// The folder that holds the program's executable: Beeld/ lies in it.
QString programFolder();

// The process's current folder, read afresh on every call: Geluid/ lies under it.
QString currentFolder();

} // namespace zorrimo
