/*
 * Turns a save record into one line of text and back, and puts an imported record in place of the
 * current save. Export encodes the bytes and appends their checksum. Decode checks prefix,
 * encoding, checksum and members in turn, stops at the first failure with a message for the
 * player, and then repairs the record against the current limits. Writing is left to Store, which
 * takes the decoded result and refuses one that is not ok.
 */
#include "game/player/SaveTransfer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include <zlib.h>

#include "engine/core/DateTime.h"
#include "engine/prefs/PrefStore.h"
#include "game/player/PlayerData.h"
#include "game/player/SaveRecordReader.h"
#include "game/player/SaveRecordRepair.h"
#include "game/player/SaveRecordWriter.h"
#include "game/tables/Constants.h"
#include "game/tables/TextKeys.h"

namespace game {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes become four characters of 6 bits each, and a short last group is filled with =. The
// single byte M (77) gives the values 19 and 16, hence TQ==.
std::string Base64(const std::string& in) {
    std::string out;
    out.reserve((in.size() + 2) / 3 * 4);
    for (size_t i = 0; i < in.size(); i += 3) {
        // Goes through uint8_t because a negative char would spread its sign bits over the whole
        // group.
        uint32_t n = static_cast<uint8_t>(in[i]) << 16;
        if (i + 1 < in.size()) n |= static_cast<uint8_t>(in[i + 1]) << 8;
        if (i + 2 < in.size()) n |= static_cast<uint8_t>(in[i + 2]);
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(i + 1 < in.size() ? kAlphabet[(n >> 6) & 63] : '=');
        out.push_back(i + 2 < in.size() ? kAlphabet[n & 63] : '=');
    }
    return out;
}

// Blanks inside the text are refused, and an empty text decodes to nothing. On false, out may hold
// the groups decoded so far.
bool Unbase64(const std::string& in, std::string& out) {
    if (in.size() % 4 != 0) return false;
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    out.clear();
    for (size_t i = 0; i < in.size(); i += 4) {
        const bool last = i + 4 == in.size();
        // Padding counts only in the last group; an = anywhere else has no value and fails. TQ==
        // has two, so one byte comes out, while AB=C counts one and fails on its third character.
        const int pad = last ? (in[i + 3] == '=') + (in[i + 2] == '=') : 0;
        uint32_t n = 0;
        for (int k = 0; k < 4; ++k) {
            const int v = k >= 4 - pad ? 0 : value(in[i + k]);
            if (v < 0) return false;
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        out.push_back(static_cast<char>((n >> 16) & 0xff));
        if (pad < 2) out.push_back(static_cast<char>((n >> 8) & 0xff));
        if (pad < 1) out.push_back(static_cast<char>(n & 0xff));
    }
    return true;
}

// The zip and PNG CRC-32 (reflected 0xEDB88320), as zlib computes it.
uint32_t Crc32(const std::string& data) {
    return static_cast<uint32_t>(
        ::crc32(0L, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
}

// Eight lower-case digits with leading zeros, so 255 gives 000000ff. Decode compares this text as
// it stands, so a checksum in capitals does not match.
std::string Hex(uint32_t v) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

}  // namespace

std::string SaveTransfer::ExportLine(const std::string& recordText) {
    return kPrefix + Base64(recordText) + ":" + Hex(Crc32(recordText));
}

SaveTransfer::Decoded SaveTransfer::Decode(const std::string& line) {
    Decoded d;
    const std::string text = Trim(line);
    const std::string prefix = kPrefix;
    // The last colon ends the base64, which has none itself. In HC1:abcd it is the prefix's own,
    // at index 3 and below the prefix length of 4, so a line without a checksum part is refused
    // here.
    const size_t sep = text.rfind(':');
    if (text.compare(0, prefix.size(), prefix) != 0 || sep == std::string::npos || sep < prefix.size()) {
        d.error = texts::Get(tx::Save_NotOurs);
        return d;
    }
    std::string record;
    if (!Unbase64(text.substr(prefix.size(), sep - prefix.size()), record)) {
        d.error = texts::Get(tx::Save_Truncated);
        return d;
    }
    if (text.substr(sep + 1) != Hex(Crc32(record))) {
        d.error = texts::Get(tx::Save_BadChecksum);
        return d;
    }
    PlayerInfo info = PlayerData::NewPlayer();  // what the line lacks is a new player's
    info.listExistRole.clear();                 // a record without slots has none until it is made whole
    SaveRecordReader::Result r = SaveRecordReader::Read(record, info);
    // One member that does not fit refuses the whole line.
    if (!r.Ok()) {
        d.error = texts::Get(tx::Save_Unreadable);
        return d;
    }
    if (info.listExistRole.size() < static_cast<size_t>(Constants::NumberSyntheticPerson))
        info.listExistRole.resize(static_cast<size_t>(Constants::NumberSyntheticPerson), 0);
    // A record from another version of the tables is brought within these, as a loaded one is.
    for (const SaveRepair& r : RepairSaveRecord(info, PlayerData::CurrentLimits()))
        if (std::find(d.listRepaired.begin(), d.listRepaired.end(), r.member) == d.listRepaired.end())
            d.listRepaired.push_back(r.member);
    // Without repairs the record keeps its exported bytes; otherwise the text is written anew so
    // that it agrees with info.
    if (!d.listRepaired.empty()) record = SaveRecordWriter::Write(info);
    d.ok = true;
    d.recordText = std::move(record);
    d.info = std::move(info);
    return d;
}

bool SaveTransfer::Store(const Decoded& decoded, std::string* error, std::string* keptKey) {
    if (!decoded.ok) {
        if (error) *error = decoded.error;
        return false;
    }
    engine::PrefStore& store = engine::Prefs::Get();
    std::vector<std::pair<std::string, std::string>> entries;
    // An absent or empty save leaves nothing to keep, and keptKey is then untouched.
    if (auto current = store.GetString(PlayerData::DATA_PLAYERINFO); current && !current->empty()) {
        std::string date;
        // A time such as 2026-03-09 15:05:00 becomes 20260309-150500.
        for (char c : engine::WallClock::Now().ToIsoText())
            if (c != '-' && c != ':') date.push_back(c == ' ' ? '-' : c);
        std::string key = kReplacedPrefix + date;
        // When the key is taken, as by an import within the same second, .2 is tried, then .3, so
        // a kept record is not overwritten.
        for (int n = 2; store.HasKey(key); ++n) key = kReplacedPrefix + date + "." + std::to_string(n);
        entries.emplace_back(key, *current);
        if (keptKey) *keptKey = key;
    }
    entries.emplace_back(PlayerData::DATA_PLAYERINFO, decoded.recordText);
    if (!store.SetStrings(entries)) {
        if (error) *error = texts::Get(tx::Save_WriteFailed);
        return false;
    }
    return true;
}

}  // namespace game
