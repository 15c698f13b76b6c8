#pragma once

#include <QString>

namespace zorrimo {

// The maker's usage agreement for its free software, in Dutch: paragraphs with their line
// breaks written as CR LF.
QString usageAgreement();

} // namespace zorrimo
