#include "game/player/SaveRecordReader.h"

#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "game/player/Value.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
// Applies one member's value to its field; false when the value does not fit.
using Apply = std::function<bool(const Json&, PlayerInfo&)>;

bool ToInt(const Json& j, int& out) {
    if (j.is_number_integer()) {
        if (j.is_number_unsigned()) {
            auto v = j.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
            out = static_cast<int>(v);
            return true;
        }
        auto v = j.get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(v);
        return true;
    }
    return false;
}

Apply IntField(int PlayerInfo::*field) {
    return [field](const Json& j, PlayerInfo& p) {
        int v = 0;
        if (!ToInt(j, v)) return false;
        p.*field = v;
        return true;
    };
}

Apply BoolField(bool PlayerInfo::*field) {
    return [field](const Json& j, PlayerInfo& p) {
        if (!j.is_boolean()) return false;
        p.*field = j.get<bool>();
        return true;
    };
}

// A list of ints; the literal null stands for an absent list, which the game holds as empty.
Apply IntsField(std::vector<int> PlayerInfo::*field) {
    return [field](const Json& j, PlayerInfo& p) {
        if (j.is_null()) {
            (p.*field).clear();
            return true;
        }
        if (!j.is_array()) return false;
        std::vector<int> list;
        for (const Json& e : j) {
            int v = 0;
            if (!ToInt(e, v)) return false;
            list.push_back(v);
        }
        p.*field = std::move(list);
        return true;
    };
}

Apply DateField(engine::DateTime PlayerInfo::*field) {
    return [field](const Json& j, PlayerInfo& p) {
        if (!j.is_string()) return false;
        auto t = engine::DateTime::ParseSaveText(j.get<std::string>());
        if (!t) return false;
        p.*field = *t;
        return true;
    };
}

bool GoldText(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    std::string text = j.get<std::string>();
    if (text.size() > SaveRecordReader::kMaxGoldDigits + 1) return false;
    if (!Value::ParseDecimal(text)) return false;
    out = std::move(text);
    return true;
}

bool ApplyRoleClicks(const Json& j, PlayerInfo& p) {
    if (j.is_null()) {
        p.dicRoleClick.clear();
        return true;
    }
    if (!j.is_object()) return false;
    OrderedRecords<RoleClickInfo> records;
    for (const auto& [key, value] : j.items()) {
        if (!value.is_object()) return false;
        RoleClickInfo r;
        if (value.contains("nLevel") && !ToInt(value["nLevel"], r.nLevel)) return false;
        if (value.contains("Gold") && !GoldText(value["Gold"], r.Gold)) return false;
        records.emplace_back(key, std::move(r));
    }
    p.dicRoleClick = std::move(records);
    return true;
}

bool ApplyWeaponClicks(const Json& j, PlayerInfo& p) {
    if (j.is_null()) {
        p.dicWeaponClick.clear();
        return true;
    }
    if (!j.is_object()) return false;
    OrderedRecords<WeaponClickInfo> records;
    for (const auto& [key, value] : j.items()) {
        if (!value.is_object()) return false;
        WeaponClickInfo w;
        if (value.contains("nLevel") && !ToInt(value["nLevel"], w.nLevel)) return false;
        if (value.contains("nCount") && !ToInt(value["nCount"], w.nCount)) return false;
        records.emplace_back(key, w);
    }
    p.dicWeaponClick = std::move(records);
    return true;
}

const std::map<std::string, Apply>& Members() {
    using P = PlayerInfo;
    static const std::map<std::string, Apply> members = {
        {"Gold", [](const Json& j, P& p) { return GoldText(j, p.Gold); }},
        {"Stone", IntField(&P::Stone)},
        {"nWeapon", IntField(&P::nWeapon)},
        {"listWeapon", IntsField(&P::listWeapon)},
        {"dicWeaponClick", ApplyWeaponClicks},
        {"nRoleUnlockLevel", IntField(&P::nRoleUnlockLevel)},
        {"dicRoleClick", ApplyRoleClicks},
        {"listExistRole", IntsField(&P::listExistRole)},
        {"listCaptureRole", IntsField(&P::listCaptureRole)},
        {"timeOfflineData", DateField(&P::timeOfflineData)},
        {"timeFreeAccCompose", DateField(&P::timeFreeAccCompose)},
        {"nAccComposeCount", IntField(&P::nAccComposeCount)},
        {"nAccComposeTimeSec", IntField(&P::nAccComposeTimeSec)},
        {"timeAccCompose", DateField(&P::timeAccCompose)},
        {"nAccAttackCount", IntField(&P::nAccAttackCount)},
        {"nAccAttackTimeSec", IntField(&P::nAccAttackTimeSec)},
        {"timeAccAttack", DateField(&P::timeAccAttack)},
        {"listUnlockLevel", IntsField(&P::listUnlockLevel)},
        {"listPassLevel", IntsField(&P::listPassLevel)},
        {"nCurSelectLevel", IntField(&P::nCurSelectLevel)},
        {"bGuideFinish", BoolField(&P::bGuideFinish)},
        {"nGuideStepIndex", IntField(&P::nGuideStepIndex)},
        {"bFirstFreeGold", BoolField(&P::bFirstFreeGold)},
        {"bFirstFreeAcc", BoolField(&P::bFirstFreeAcc)},
        {"bFirstFreeSweep", BoolField(&P::bFirstFreeSweep)},
    };
    return members;
}

// Why the text is beyond the record's limits, or empty: one pass over the characters, counting
// nesting and entries outside strings.
std::string CheckShape(std::string_view text) {
    if (text.size() > SaveRecordReader::kMaxBytes)
        return "longer than " + std::to_string(SaveRecordReader::kMaxBytes) + " bytes";
    std::vector<std::pair<size_t, size_t>> entries;  // entries so far and the limit of each open container
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '{':
            case '[':
                if (entries.size() >= static_cast<size_t>(SaveRecordReader::kMaxDepth))
                    return "nested deeper than " + std::to_string(SaveRecordReader::kMaxDepth) + " levels";
                entries.emplace_back(1, c == '{' ? SaveRecordReader::kMaxMembers : SaveRecordReader::kMaxEntries);
                break;
            case '}':
            case ']':
                if (!entries.empty()) entries.pop_back();
                break;
            case ',':
                if (!entries.empty() && ++entries.back().first > entries.back().second)
                    return "a list or object of more than " + std::to_string(entries.back().second) + " entries";
                break;
            default: break;
        }
    }
    return "";
}

}  // namespace

SaveRecordReader::Result SaveRecordReader::Read(std::string_view text, PlayerInfo& info) {
    Result result;
    if (std::string why = CheckShape(text); !why.empty()) {
        result.error = "beyond the record's limits: " + why;
        return result;
    }
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        result.error = "not valid JSON";
        return result;
    }
    if (!doc.is_object()) {
        result.error = "not a JSON object";
        return result;
    }
    result.bJson = true;
    for (const auto& [name, value] : doc.items()) {
        auto it = Members().find(name);
        if (it == Members().end()) continue;  // another program's member: skipped
        if (it->second(value, info))
            result.listPresent.push_back(name);
        else
            result.listBad.push_back(name);
    }
    return result;
}

}  // namespace game
