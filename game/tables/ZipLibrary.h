#pragma once
// libzip, opened the first time a spreadsheet is read (only a designer's --tables-from run does):
// linked in, it and the cryptography library it brings took three milliseconds of every start.
#include <zip.h>

#include <string>

namespace game {

struct ZipLibrary {
    decltype(&zip_open) open = nullptr;
    decltype(&zip_discard) discard = nullptr;
    decltype(&zip_stat_init) stat_init = nullptr;
    decltype(&zip_stat) stat = nullptr;
    decltype(&zip_fopen) fopen = nullptr;
    decltype(&zip_fread) fread = nullptr;
    decltype(&zip_fclose) fclose = nullptr;
    decltype(&zip_error_init_with_code) error_init_with_code = nullptr;
    decltype(&zip_error_strerror) error_strerror = nullptr;
    decltype(&zip_error_fini) error_fini = nullptr;

    // The functions, loaded the first time; null when the library cannot be loaded, with the
    // reason in `error`.
    static const ZipLibrary* Get(std::string* error);
};

}  // namespace game
