#include "game/player/SaveRecordWriter.h"

#include "engine/core/Utf8.h"
#include "game/player/SaveRecordMembers.h"

namespace game {
namespace {

// Compact, and ASCII only: every character outside printable ASCII as its \uXXXX units.
std::string Dump(const SaveJson& j) { return j.dump(-1, ' ', true); }

}  // namespace

std::string SaveRecordWriter::Quote(std::string_view text) { return Dump(SaveJson(engine::ToValidUtf8(text))); }

std::string SaveRecordWriter::Write(const PlayerInfo& p) {
    SaveJson record = SaveJson::object();
    for (const SaveMember<PlayerInfo>& m : PlayerInfoMembers()) record[m.name] = m.write(p);
    return Dump(record);
}

}  // namespace game
