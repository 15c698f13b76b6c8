#pragma once

#include <dlfcn.h>

namespace zorrimo {

// Looks up the functions of a library loaded with dlopen, by name, and remembers whether every one
// was there.
class LibraryFunctions {
public:
    // Null when the library could not be loaded; then nothing is found.
    explicit LibraryFunctions(void* handle) : handle_(handle) {}

    template <typename Function> void find(Function& function, const char* name)
    {
        function = handle_ ? reinterpret_cast<Function>(dlsym(handle_, name)) : nullptr;
        found_ = found_ && function != nullptr;
    }

    bool allFound() const { return handle_ != nullptr && found_; }

private:
    void* handle_;
    bool found_ = true;
};

} // namespace zorrimo
