#include "game/player/SaveRecordWriter.h"

#include <cstdint>
#include <cstdio>

namespace game {
namespace {

class Out {
public:
    void Member(const char* name) {
        text_ += first_ ? "\"" : ",\"";
        first_ = false;
        text_ += name;
        text_ += "\":";
    }
    void Int(int v) { text_ += std::to_string(v); }
    void Bool(bool v) { text_ += v ? "true" : "false"; }
    void String(std::string_view s) { text_ += SaveRecordWriter::Quote(s); }
    void Date(const engine::DateTime& t) { String(t.ToSaveText()); }
    void Ints(const std::vector<int>& list) {
        text_ += '[';
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) text_ += ',';
            text_ += std::to_string(list[i]);
        }
        text_ += ']';
    }
    void Raw(std::string_view s) { text_ += s; }
    std::string Take() { return std::move(text_); }

private:
    std::string text_ = "{";
    bool first_ = true;
};

}  // namespace

std::string SaveRecordWriter::Quote(std::string_view text) {
    std::string out = "\"";
    auto escape = [&out](unsigned unit) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "\\u%04x", unit & 0xFFFFu);
        out += buf;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"': out += "\\\""; continue;
            case '\\': out += "\\\\"; continue;
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case '\t': out += "\\t"; continue;
            case '\f': out += "\\f"; continue;
            case '\b': out += "\\b"; continue;
            default: break;
        }
        if (c >= 32 && c <= 126) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        // Outside printable ASCII: the character's UTF-16 units, so non-ASCII text survives.
        uint32_t cp = 0xFFFD;
        size_t extra = c >= 0xF8 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (c < 0x80) {
            cp = c;
        } else if (extra > 0) {
            uint32_t v = c & (0x3F >> extra);
            bool ok = i + extra < text.size();
            for (size_t k = 1; ok && k <= extra; ++k) {
                auto cc = static_cast<unsigned char>(text[i + k]);
                if ((cc & 0xC0) != 0x80) ok = false;
                v = (v << 6) | (cc & 0x3F);
            }
            if (ok) {
                cp = v;
                i += extra;
            }
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            escape(0xD800 + (cp >> 10));
            escape(0xDC00 + (cp & 0x3FF));
        } else {
            escape(cp);
        }
    }
    out += '"';
    return out;
}

std::string SaveRecordWriter::Write(const PlayerInfo& p) {
    Out o;
    o.Member("Gold");
    o.String(p.Gold);
    o.Member("Stone");
    o.Int(p.Stone);
    o.Member("nWeapon");
    o.Int(p.nWeapon);
    o.Member("listWeapon");
    o.Ints(p.listWeapon);
    o.Member("dicWeaponClick");
    o.Raw("{");
    for (size_t i = 0; i < p.dicWeaponClick.size(); ++i) {
        const auto& [key, w] = p.dicWeaponClick[i];
        if (i) o.Raw(",");
        o.String(key);
        o.Raw(":{\"nLevel\":" + std::to_string(w.nLevel) + ",\"nCount\":" + std::to_string(w.nCount) + "}");
    }
    o.Raw("}");
    o.Member("nRoleUnlockLevel");
    o.Int(p.nRoleUnlockLevel);
    o.Member("dicRoleClick");
    o.Raw("{");
    for (size_t i = 0; i < p.dicRoleClick.size(); ++i) {
        const auto& [key, r] = p.dicRoleClick[i];
        if (i) o.Raw(",");
        o.String(key);
        o.Raw(":{\"nLevel\":" + std::to_string(r.nLevel) + ",\"Gold\":" + Quote(r.Gold) + "}");
    }
    o.Raw("}");
    o.Member("listExistRole");
    o.Ints(p.listExistRole);
    o.Member("listCaptureRole");
    o.Ints(p.listCaptureRole);
    o.Member("timeOfflineData");
    o.Date(p.timeOfflineData);
    o.Member("timeFreeAccCompose");
    o.Date(p.timeFreeAccCompose);
    o.Member("nAccComposeCount");
    o.Int(p.nAccComposeCount);
    o.Member("nAccComposeTimeSec");
    o.Int(p.nAccComposeTimeSec);
    o.Member("timeAccCompose");
    o.Date(p.timeAccCompose);
    o.Member("nAccAttackCount");
    o.Int(p.nAccAttackCount);
    o.Member("nAccAttackTimeSec");
    o.Int(p.nAccAttackTimeSec);
    o.Member("timeAccAttack");
    o.Date(p.timeAccAttack);
    o.Member("listUnlockLevel");
    o.Ints(p.listUnlockLevel);
    o.Member("listPassLevel");
    o.Ints(p.listPassLevel);
    o.Member("nCurSelectLevel");
    o.Int(p.nCurSelectLevel);
    o.Member("bGuideFinish");
    o.Bool(p.bGuideFinish);
    o.Member("nGuideStepIndex");
    o.Int(p.nGuideStepIndex);
    o.Member("bFirstFreeGold");
    o.Bool(p.bFirstFreeGold);
    o.Member("bFirstFreeAcc");
    o.Bool(p.bFirstFreeAcc);
    o.Member("bFirstFreeSweep");
    o.Bool(p.bFirstFreeSweep);
    o.Raw("}");
    return o.Take();
}

}  // namespace game
