/*
 * Opens libzip at run time and fills one process-wide table of its functions, so callers reach the
 * library only through the pointers Get hands out.
 */
#include "game/tables/ZipLibrary.h"

#include <mutex>

#include "engine/core/SharedLibrary.h"

namespace game {

const ZipLibrary* ZipLibrary::Get(std::string* error) {
    static std::once_flag once;
    static ZipLibrary functions;
    static bool ok = false;
    static engine::SharedLibrary library;
    std::call_once(once, [] {
        ZipLibrary& f = functions;
        // The chain stops at the first name that fails, so ok means every pointer is set; a failed
        // attempt is not repeated and later calls return null too.
        ok = library.Open("libzip.so.4") && library.Find("zip_open", f.open) &&
             library.Find("zip_discard", f.discard) && library.Find("zip_stat_init", f.stat_init) &&
             library.Find("zip_stat", f.stat) && library.Find("zip_fopen", f.fopen) &&
             library.Find("zip_fread", f.fread) && library.Find("zip_fclose", f.fclose) &&
             library.Find("zip_error_init_with_code", f.error_init_with_code) &&
             library.Find("zip_error_strerror", f.error_strerror) && library.Find("zip_error_fini", f.error_fini);
    });
    if (!ok && error) *error = library.Error();
    return ok ? &functions : nullptr;
}

}  // namespace game
