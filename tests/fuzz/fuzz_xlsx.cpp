// The spreadsheet reader (a zip of XML parts) on any bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "game/tables/XlsxReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The process id in the name keeps fuzzers running side by side off each other's file; the
    // path is built once and reused for every input.
    static const std::string file = "/tmp/hc_fuzz_xlsx_" + std::to_string(::getpid()) + ".xlsx";
    static bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the reader opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::string error;
    game::XlsxReader::ReadFirstSheet(file, &error);
    return 0;
}
