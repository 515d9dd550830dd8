#pragma once
// A shared library opened at run time, for what only some runs need: linked in, a library and
// everything it depends on load before main on every start, and each one makes every later
// symbol lookup of the process longer. Stays loaded for the rest of the process.
#include <string>

namespace engine {

class SharedLibrary {
public:
    // Opens `soname` with all its symbols bound now; false with Error() set when it cannot.
    bool Open(const char* soname);
    // Sets `slot` to the function `symbol`; false (and Error() naming the first one missing) when
    // the library has no such symbol.
    template <typename F>
    bool Find(const char* symbol, F& slot) {
        slot = reinterpret_cast<F>(Symbol(symbol));
        return slot != nullptr;
    }
    const std::string& Error() const { return error_; }

private:
    void* Symbol(const char* symbol);

    void* handle_ = nullptr;
    std::string name_;
    std::string error_;
};

}  // namespace engine
