// The save record reader on any text: it must not crash, hang or eat memory, and whatever it
// reads, once repaired, must be written as a text it reads back whole and unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/player/SaveRecordReader.h"
#include "game/player/SaveRecordRepair.h"
#include "game/player/SaveRecordWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    game::PlayerInfo info;
    game::SaveRecordReader::Read(text, info);
    game::RepairSaveRecord(info, game::SaveRecordLimits{});
    const std::string written = game::SaveRecordWriter::Write(info);
    game::PlayerInfo back;
    back.listExistRole.clear();
    if (!game::SaveRecordReader::Read(written, back).Ok() || !(back == info)) std::abort();
    return 0;
}
