/*
 * Builds the tables that tie the fields of the save record and its entries to JSON members, each
 * row holding a name, a read function and a write function. A read returns false for a value it
 * cannot take and sets its field only after the whole value has passed, so a refusal leaves the
 * field as it was. Dictionary rows run a nested table over each entry, so the entry tables must
 * exist before the record's table and outlive it. The gold ceiling and the clamped addition for
 * int amounts are defined here too.
 */
#include "game/player/SaveRecordMembers.h"

#include <algorithm>
#include <limits>

#include "engine/core/Utf8.h"
#include "game/player/SaveRecordReader.h"
#include "game/player/Value.h"

namespace game {

// The largest number with kMaxGoldDigits digits, ten to that power less one; three digits would
// give 999. It is computed at the first call and kept.
const mpz_class& SaveBounds::MaxGold() {
    static const mpz_class max = [] {
        mpz_class ten = 10, power;
        mpz_pow_ui(power.get_mpz_t(), ten.get_mpz_t(), kMaxGoldDigits);
        return mpz_class(power - 1);
    }();
    return max;
}

// The sum is formed in long long, so a result beyond int is clamped before it is narrowed. With a
// ceiling of 100, 90 plus 20 gives 100, and 5 minus 8 gives 0. The ceiling must not be negative,
// as clamp needs its bounds in order.
int SaveBounds::AddWithin(int value, long long amount, int ceiling) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(value) + amount, 0, ceiling));
}

namespace {

// Takes whole numbers within int and leaves `out` unchanged otherwise. A number written with a
// fraction, such as 3.0, is a float to the JSON library and is refused.
bool ToInt(const SaveJson& j, int& out) {
    if (j.is_number_integer()) {
        // Unsigned values are compared as unsigned: read as int64_t, 18446744073709551615 would
        // turn into -1 and pass the range test.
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

// Strings are stored as valid UTF-8 only, so the JSON text can always be written and read back.
SaveJson Text(const std::string& s) { return SaveJson(engine::ToValidUtf8(s)); }

template <class T>
SaveMember<T> Int(std::string name, int T::*field) {
    // The member pointer is captured by value because the row outlives this call. The same holds
    // for the other row builders.
    return {std::move(name),
            [field](const SaveJson& j, T& t) {
                int v = 0;
                if (!ToInt(j, v)) return false;
                t.*field = v;
                return true;
            },
            [field](const T& t) { return SaveJson(t.*field); }};
}

template <class T>
SaveMember<T> Bool(std::string name, bool T::*field) {
    return {std::move(name),
            [field](const SaveJson& j, T& t) {
                // The numbers 0 and 1 are refused too; only true and false count.
                if (!j.is_boolean()) return false;
                t.*field = j.get<bool>();
                return true;
            },
            [field](const T& t) { return SaveJson(t.*field); }};
}

// A list of ints; the literal null stands for an absent list, which the game holds as empty.
template <class T>
SaveMember<T> Ints(std::string name, std::vector<int> T::*field) {
    return {std::move(name),
            [field](const SaveJson& j, T& t) {
                if (j.is_null()) {
                    (t.*field).clear();
                    return true;
                }
                if (!j.is_array()) return false;
                // One bad element refuses the whole list. Skipping it would shift the later ones,
                // and in listExistRole the position is the field slot.
                std::vector<int> list;
                for (const SaveJson& e : j) {
                    int v = 0;
                    if (!ToInt(e, v)) return false;
                    list.push_back(v);
                }
                t.*field = std::move(list);
                return true;
            },
            [field](const T& t) { return SaveJson(t.*field); }};
}

template <class T>
SaveMember<T> Date(std::string name, engine::DateTime T::*field) {
    return {std::move(name),
            [field](const SaveJson& j, T& t) {
                if (!j.is_string()) return false;
                // Text that does not parse as a date refuses the member, so the time already in
                // the record stays.
                auto d = engine::DateTime::ParseSaveText(j.get<std::string>());
                if (!d) return false;
                t.*field = *d;
                return true;
            },
            [field](const T& t) { return Text((t.*field).ToSaveText()); }};
}

// Gold as decimal text, of at most a sane number of digits.
template <class T>
SaveMember<T> Gold(std::string name, std::string T::*field) {
    return {std::move(name),
            [field](const SaveJson& j, T& t) {
                if (!j.is_string()) return false;
                std::string text = j.get<std::string>();
                // The length is tested before the parse, so an overlong text is turned away
                // without building a huge number from it.
                if (text.size() > SaveRecordReader::kMaxGoldDigits + 1) return false;
                if (!Value::ParseDecimal(text)) return false;
                // The parse only checks the text; the field keeps the original spelling, so
                // writing it again does not reformat it.
                t.*field = std::move(text);
                return true;
            },
            [field](const T& t) { return Text(t.*field); }};
}

// A dictionary of entries keyed by text, each an object of `members`; null stands for an empty
// one. An entry's missing members keep their defaults, unknown ones are skipped.
template <class T, class E>
SaveMember<T> Records(std::string name, OrderedRecords<E> T::*field, const SaveMembers<E>& members) {
    // `members` is held by reference, so the table passed in must live as long as the row. The
    // callers pass function-local statics; a temporary table would leave the row dangling.
    return {std::move(name),
            [field, &members](const SaveJson& j, T& t) {
                if (j.is_null()) {
                    (t.*field).clear();
                    return true;
                }
                if (!j.is_object()) return false;
                // Entries gather in a local list, so one bad entry refuses the dictionary and the
                // field keeps its former entries.
                OrderedRecords<E> records;
                for (const auto& [key, value] : j.items()) {
                    if (!value.is_object()) return false;
                    E entry;
                    // The contains test guards the subscript, which on a const object requires the
                    // key to be present.
                    for (const SaveMember<E>& m : members)
                        if (value.contains(m.name) && !m.read(value[m.name], entry)) return false;
                    records.emplace_back(key, std::move(entry));
                }
                t.*field = std::move(records);
                return true;
            },
            [field, &members](const T& t) {
                // Starting from an object makes an empty dictionary come out as {} rather than
                // null.
                SaveJson out = SaveJson::object();
                for (const auto& [key, entry] : t.*field) {
                    // The reference is used only until the next entry is inserted, since an
                    // insertion may move the earlier ones.
                    SaveJson& e = out[engine::ToValidUtf8(key)] = SaveJson::object();
                    for (const SaveMember<E>& m : members) e[m.name] = m.write(entry);
                }
                return out;
            }};
}

}  // namespace

const SaveMembers<RoleClickInfo>& RoleClickMembers() {
    using R = RoleClickInfo;
    static const SaveMembers<R> members = {Int("nLevel", &R::nLevel), Gold("Gold", &R::Gold)};
    return members;
}

// The weapon id is stored under "nLevel". With another name here, stored entries would no longer
// match and nId would keep its default 0.
const SaveMembers<WeaponClickInfo>& WeaponClickMembers() {
    using W = WeaponClickInfo;
    static const SaveMembers<W> members = {Int("nLevel", &W::nId), Int("nCount", &W::nCount)};
    return members;
}

// The order here is the order of the stored text; new members go at the end.
const SaveMembers<PlayerInfo>& PlayerInfoMembers() {
    using P = PlayerInfo;
    // The names are the keys of stored records, so renaming one cuts existing saves off from that
    // field. Calling the two entry tables in this list builds them first, and their rows can then
    // be referred to for the rest of the run.
    static const SaveMembers<P> members = {
        Gold("Gold", &P::Gold),
        Int("Stone", &P::Stone),
        Int("nWeapon", &P::nWeapon),
        Ints("listWeapon", &P::listWeapon),
        Records("dicWeaponClick", &P::dicWeaponClick, WeaponClickMembers()),
        Int("nRoleUnlockLevel", &P::nRoleUnlockLevel),
        Records("dicRoleClick", &P::dicRoleClick, RoleClickMembers()),
        Ints("listExistRole", &P::listExistRole),
        Ints("listCaptureRole", &P::listCaptureRole),
        Date("timeOfflineData", &P::timeOfflineData),
        Date("timeFreeAccCompose", &P::timeFreeAccCompose),
        Int("nAccComposeCount", &P::nAccComposeCount),
        Int("nAccComposeTimeSec", &P::nAccComposeTimeSec),
        Date("timeAccCompose", &P::timeAccCompose),
        Int("nAccAttackCount", &P::nAccAttackCount),
        Int("nAccAttackTimeSec", &P::nAccAttackTimeSec),
        Date("timeAccAttack", &P::timeAccAttack),
        Ints("listUnlockLevel", &P::listUnlockLevel),
        Ints("listPassLevel", &P::listPassLevel),
        Int("nCurSelectLevel", &P::nCurSelectLevel),
        Bool("bGuideFinish", &P::bGuideFinish),
        Int("nGuideStepIndex", &P::nGuideStepIndex),
        Bool("bFirstFreeGold", &P::bFirstFreeGold),
        Bool("bFirstFreeAcc", &P::bFirstFreeAcc),
        Bool("bFirstFreeSweep", &P::bFirstFreeSweep),
    };
    return members;
}

}  // namespace game
