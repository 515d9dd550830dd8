#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

bool SharedLibrary::Open(const char* soname) {
    name_ = soname;
    // Local: its symbols are found through Find only, and lengthen no other library's lookups.
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (handle_) return true;
    const char* why = dlerror();
    error_ = std::string("cannot load ") + soname + ": " + (why ? why : "unknown reason");
    return false;
}

void* SharedLibrary::Symbol(const char* symbol) {
    void* found = handle_ ? dlsym(handle_, symbol) : nullptr;
    if (!found && error_.empty()) error_ = name_ + " has no " + symbol;
    return found;
}

}  // namespace engine
