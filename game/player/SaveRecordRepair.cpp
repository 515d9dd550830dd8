/*
 * Brings a save record within the given limits, in place, and lists what it altered. One pass
 * covers currencies, roles, weapons, levels and counters; a step works out the corrected value,
 * compares it with the stored one, and on a difference notes both as text before overwriting.
 * Where a field depends on a list, as the carried weapon does on the owned ones, the list is
 * repaired first, so the fallback is an entry of it. Filling up a short slot list is the one
 * change that goes unreported.
 */
#include "game/player/SaveRecordRepair.h"

#include <algorithm>
#include <limits>
#include <set>

#include "game/player/Value.h"

namespace game {
namespace {

std::string IntsText(const std::vector<int>& list) {
    std::string text = "[";
    for (size_t i = 0; i < list.size(); ++i) text += (i ? "," : "") + std::to_string(list[i]);
    // A hostile list may be long: the log line names its start and its length.
    if (text.size() > 200) text = text.substr(0, 200) + "...(" + std::to_string(list.size()) + " entries)";
    // Only the shortened form ends in a parenthesis, after its entry count, and it takes no
    // closing bracket.
    return text + (text.back() == ')' ? "" : "]");
}

// Keeps references to the record and the limits, so both must outlive it.
class Repairer {
public:
    Repairer(PlayerInfo& info, const SaveRecordLimits& limits) : p_(info), l_(limits) {}

    std::vector<SaveRepair> Run() {
        Currencies();
        Roles();
        Weapons();
        Levels();
        Counters();
        // A plain return would copy the member, so the move is spelled out; it gives the list
        // away, which makes Run good for one call.
        return std::move(repairs_);
    }

private:
    void Note(std::string member, std::string before, std::string after) {
        repairs_.push_back({std::move(member), std::move(before), std::move(after)});
    }
    void Clamp(const std::string& member, int& value, int low, int high) {
        int fixed = std::clamp(value, low, high);
        if (fixed == value) return;
        Note(member, std::to_string(value), std::to_string(fixed));
        value = fixed;
    }
    void SetList(const std::string& member, std::vector<int>& list, std::vector<int> fixed) {
        if (fixed == list) return;
        Note(member, IntsText(list), IntsText(fixed));
        list = std::move(fixed);
    }
    // Ids below 1 are refused even when no table check is set.
    bool Weapon(int id) const { return id >= 1 && (!l_.isWeapon || l_.isWeapon(id)); }
    bool Level(int id) const { return id >= 1 && (!l_.isLevel || l_.isLevel(id)); }

    void Currencies() {
        auto gold = Value::ParseDecimal(p_.Gold);
        // Gold must also print back as it was stored: 007 parses but prints as 7, so it is
        // rewritten as 7. Text that does not parse and negative amounts become 0; an amount above
        // the ceiling becomes the ceiling.
        if (!gold || *gold < 0 || gold->get_str() != p_.Gold || *gold > SaveBounds::MaxGold()) {
            std::string fixed =
                gold && *gold > 0 ? (*gold > SaveBounds::MaxGold() ? SaveBounds::MaxGold() : *gold).get_str() : "0";
            Note("Gold", p_.Gold, fixed);
            p_.Gold = fixed;
        }
        Clamp("Stone", p_.Stone, 0, SaveBounds::kMaxStone);
    }

    void Roles() {
        const int maxLv = l_.nMaxRoleLevel;
        // Slots: exactly the field's number; roles beyond it wait as captives so none is lost.
        std::vector<int> slots = p_.listExistRole;
        std::vector<int> captives = p_.listCaptureRole;
        // Clamped before the surplus is moved, so the captives receive valid levels. With 30 slots
        // and 32 entries ending in 5 and 0, the 5 joins the captives and the empty slot is
        // dropped.
        for (int& level : slots) level = std::clamp(level, 0, maxLv);
        if (slots.size() > static_cast<size_t>(l_.nSlots)) {
            for (size_t i = static_cast<size_t>(l_.nSlots); i < slots.size(); ++i)
                if (slots[i] > 0) captives.push_back(slots[i]);
            slots.resize(static_cast<size_t>(l_.nSlots));
        }
        // A short list (an old record, none at all) is filled with empty slots without a word.
        p_.listExistRole.resize(std::max(p_.listExistRole.size(), static_cast<size_t>(l_.nSlots)), 0);
        slots.resize(static_cast<size_t>(l_.nSlots), 0);
        // The stored list was lengthened above but not shortened: a merely short one now compares
        // equal, while surplus slots still show as a difference.
        SetList("listExistRole", p_.listExistRole, std::move(slots));
        // Captives at 0 or below are dropped; those above the top level are lowered to it instead,
        // so the role is kept.
        std::erase_if(captives, [](int level) { return level <= 0; });
        for (int& level : captives) level = std::min(level, maxLv);
        SetList("listCaptureRole", p_.listCaptureRole, std::move(captives));

        Clamp("nRoleUnlockLevel", p_.nRoleUnlockLevel, 1, maxLv);

        // Purchase prices: one per known level, keyed by the level, at a positive price. A price
        // that cannot be trusted is dropped, and the shop asks the base price again.
        OrderedRecords<RoleClickInfo> prices;
        std::set<std::string> seen;
        for (auto [key, info] : p_.dicRoleClick) {
            auto level = Value::ParseDecimal(key);
            auto price = Value::ParseDecimal(info.Gold);
            const std::string member = "dicRoleClick." + key;
            // The key must print back as itself, so 07 is refused. The range test precedes the int
            // casts below, which therefore lose nothing. The duplicate test comes last, so only
            // valid keys are remembered and the first entry of a key wins.
            if (!level || *level < 1 || *level > maxLv || level->get_str() != key || !seen.insert(key).second) {
                Note(member, info.Gold, "(removed: no such role level)");
                continue;
            }
            if (!price || *price <= 0) {
                Note(member + ".Gold", info.Gold, "(removed: the base price applies)");
                continue;
            }
            if (info.nLevel != static_cast<int>(level->get_si())) {
                Note(member + ".nLevel", std::to_string(info.nLevel), key);
                info.nLevel = static_cast<int>(level->get_si());
            }
            if (price->get_str() != info.Gold) {
                Note(member + ".Gold", info.Gold, price->get_str());
                info.Gold = price->get_str();
            }
            prices.emplace_back(key, std::move(info));
        }
        p_.dicRoleClick = std::move(prices);
    }

    void Weapons() {
        std::vector<int> owned;
        // Keeps the order of first appearance. If 3 is a known weapon and 1 the first one, the
        // list 3,3,0 becomes 3, and the step below puts 1 in front: 1,3.
        for (int id : p_.listWeapon)
            if (Weapon(id) && std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(id);
        if (std::find(owned.begin(), owned.end(), l_.nFirstWeapon) == owned.end())
            owned.insert(owned.begin(), l_.nFirstWeapon);
        SetList("listWeapon", p_.listWeapon, std::move(owned));
        if (std::find(p_.listWeapon.begin(), p_.listWeapon.end(), p_.nWeapon) == p_.listWeapon.end()) {
            Note("nWeapon", std::to_string(p_.nWeapon), std::to_string(l_.nFirstWeapon));
            p_.nWeapon = l_.nFirstWeapon;
        }
        OrderedRecords<WeaponClickInfo> counts;
        std::set<std::string> seen;
        for (auto [key, info] : p_.dicWeaponClick) {
            auto id = Value::ParseDecimal(key);
            const std::string member = "dicWeaponClick." + key;
            // The fit test must precede the cast to int, or a huge key could turn into a known id.
            if (!id || !id->fits_sint_p() || id->get_str() != key || !Weapon(static_cast<int>(id->get_si())) ||
                !seen.insert(key).second) {
                Note(member, std::to_string(info.nCount), "(removed: no such weapon)");
                continue;
            }
            if (info.nId != static_cast<int>(id->get_si())) {
                Note(member + ".nLevel", std::to_string(info.nId), key);
                info.nId = static_cast<int>(id->get_si());
            }
            Clamp(member + ".nCount", info.nCount, 0, SaveBounds::kMaxWeaponAdverts);
            counts.emplace_back(key, info);
        }
        p_.dicWeaponClick = std::move(counts);
    }

    void Levels() {
        // Known ids in their stored order without duplicates; the result may be empty.
        auto known = [this](const std::vector<int>& list) {
            std::vector<int> out;
            for (int id : list)
                if (Level(id) && std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
            return out;
        };
        std::vector<int> unlocked = known(p_.listUnlockLevel);
        // Must not stay empty, since the selection below falls back to the last entry.
        if (unlocked.empty()) unlocked.push_back(l_.nFirstLevel);
        SetList("listUnlockLevel", p_.listUnlockLevel, std::move(unlocked));
        SetList("listPassLevel", p_.listPassLevel, known(p_.listPassLevel));
        const auto& u = p_.listUnlockLevel;
        if (std::find(u.begin(), u.end(), p_.nCurSelectLevel) == u.end()) {
            Note("nCurSelectLevel", std::to_string(p_.nCurSelectLevel), std::to_string(u.back()));
            p_.nCurSelectLevel = u.back();
        }
    }

    void Counters() {
        Clamp("nAccComposeCount", p_.nAccComposeCount, 0, l_.nAdCountMax);
        Clamp("nAccAttackCount", p_.nAccAttackCount, 0, l_.nAdCountMax);
        Clamp("nAccComposeTimeSec", p_.nAccComposeTimeSec, 0, l_.nAccSecondsMax);
        Clamp("nAccAttackTimeSec", p_.nAccAttackTimeSec, 0, l_.nAccSecondsMax);
        // The index may equal the step count; a negative count leaves only the lower bound of 0.
        Clamp("nGuideStepIndex", p_.nGuideStepIndex, 0,
              l_.nGuideSteps >= 0 ? l_.nGuideSteps : std::numeric_limits<int>::max());
    }

    PlayerInfo& p_;
    const SaveRecordLimits& l_;
    std::vector<SaveRepair> repairs_;
};

}  // namespace

std::vector<SaveRepair> RepairSaveRecord(PlayerInfo& info, const SaveRecordLimits& limits) {
    return Repairer(info, limits).Run();
}

}  // namespace game
