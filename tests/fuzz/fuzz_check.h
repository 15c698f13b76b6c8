#pragma once

#include <cstdio>
#include <cstdlib>

namespace zorrimo::test {

// A rule the code under fuzzing must keep. Breaking it ends the run, and libFuzzer keeps the input
// that broke it as a finding.
inline void check(bool kept, const char* rule)
{
    if (!kept) {
        std::fprintf(stderr, "Broken rule: %s\n", rule);
        std::abort();
    }
}

} // namespace zorrimo::test
