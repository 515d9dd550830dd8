// The design table text loader and its typed cell reads, on any text (and through the catalogue's
// role table reader, which checks what the rows say).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/CTBLLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    game::CTBLLoader loader;
    loader.LoadFromFileContent(text, "fuzz.txt");
    for (int i = 0; i < loader.GetLineCount(); ++i) {
        loader.GotoLineByIndex(i);
        for (const auto& [name, column] : loader.Columns()) {
            (void)column;
            loader.GetIntByName(name);
            loader.GetFloatByName(name);
            loader.GetBoolByName(name);
            loader.GetStringByName(name);
            loader.GetVector3ByName(name);
        }
    }
    game::CTBLInfo tables;
    tables.LoadTBLByContent(text, [&tables](game::CTBLLoader& l) { tables.LoadRoleInfo(l); });
    return 0;
}
