/*
 * Turns the player record, the tables and Constants into figures, texts and positions, keeping no
 * state of its own, so a call sees the record as it is at that moment. Gold income runs in one
 * line: the placed roles' gold is summed per pay period, the period is brought to whole seconds,
 * and both the exact rate and its display text divide that same sum. The attack sums walk the
 * owned weapons in the same manner, and the two enemy type factors share one parser.
 */
#include "game/player/CHelperEconomy.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "game/core/GameMgr.h"
#include "game/player/CHelperValue.h"
#include "game/player/PlayerData.h"
#include "game/player/Value.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/CellParse.h"
#include "game/tables/Constants.h"
#include "game/tables/TextKeys.h"

namespace game::CHelper {
namespace {
// Rounds to two decimals, half to even.
float Round2(double v) { return static_cast<float>(std::nearbyint(v * 100.0) / 100.0); }
constexpr float kDeg2Rad = 0.0174532924f;
}  // namespace

namespace {

// Level 0 marks an empty slot, and a level with no table row adds nothing. Two slots with the same
// role both count.
mpz_class GoldPerPeriod() {
    mpz_class sum = 0;
    const CTBLInfo& tables = CTBLInfo::Instance();
    for (int level : PlayerData::Instance().Data().listExistRole) {
        if (level == 0) continue;
        if (const RoleInfo* role = tables.GetRoleInfo(level)) sum += Value(role->fIdleGold, role->nIdleGoldLevel).v();
    }
    return sum;
}

// A period under one second would divide by zero; it counts as one second.
unsigned long PeriodSeconds() {
    // The fraction is cut before the lower bound applies: 2.9 becomes 2, and 0.5 becomes 0 and
    // then 1.
    auto period = static_cast<long>(std::floor(Constants::Idle_InsideGoldCd));
    return static_cast<unsigned long>(std::max(period, 1L));
}

}  // namespace

mpz_class CalculateAverageEarns() {
    mpz_class perSecond;
    mpz_class sum = GoldPerPeriod();
    // Dividing once after summing keeps the small shares: two roles paying 5 each per 10 seconds
    // give 1 a second, where dividing each alone would give 0. The quotient is cut, so 25 over 10
    // gives 2.
    mpz_tdiv_q_ui(perSecond.get_mpz_t(), sum.get_mpz_t(), PeriodSeconds());
    return perSecond;
}

std::string GetCalculateAverageEarns() {
    const mpz_class sum = GoldPerPeriod();
    const unsigned long period = PeriodSeconds();
    // A sum of 0 takes the ordinary path and reads as zero. Below the period the sum also fits an
    // unsigned long, which get_ui needs. 8 gold per 10 seconds gives 8 tenths, "0.8"; 1 per 30
    // gives 0 tenths, raised to "0.1".
    if (sum > 0 && sum < period) {
        // Under one gold a second the whole division reads 0 while the field plainly pays: the
        // tenths show instead (at least 0.1, rounded down like every other amount).
        const unsigned long tenths = std::max(1UL, sum.get_ui() * 10UL / period);
        return texts::Format(tx::Economy_PerSecond, {std::to_string(tenths / 10) + "." + std::to_string(tenths % 10)});
    }
    return texts::Format(tx::Economy_PerSecond, {ValueToString(CalculateAverageEarns())});
}

bool CalculateTotalAttack(float& value, int& unit) {
    value = 0.0f;
    unit = 1;
    const CTBLInfo& tables = CTBLInfo::Instance();
    for (int id : PlayerData::Instance().Data().listWeapon)
        if (const WeaponInfo* w = tables.GetWeaponInfo(id)) SimpleRefAdd(value, unit, w->fAddAtk, w->nAtkLevel);
    return true;
}

// Each mantissa is cut before it is added, so 1.5 and 2.7 give 3, not 4.
float CalculateTotalAttack() {
    float total = 0.0f;
    const CTBLInfo& tables = CTBLInfo::Instance();
    for (int id : PlayerData::Instance().Data().listWeapon)
        if (const WeaponInfo* w = tables.GetWeaponInfo(id)) total += std::floor(w->fAddAtk);
    return total;
}

// The first piece that has both the type and a number wins: "1,1.5;2,2" gives 2 for type 2. A
// matching piece without a number is logged and the search goes on. Blank pieces, as after a
// closing semicolon, are passed over without a log line.
float GetBattleTypeFactor(const std::string& setting, int type) {
    for (const std::string& piece : CellParse::Split(CellParse::RemoveChar(setting, '"'), ';')) {
        std::vector<std::string> parts = CellParse::Split(piece, ',');
        auto pieceType = CellParse::ParseInt(parts[0]);
        if (!pieceType) {
            if (!CellParse::Trim(piece).empty())
                engine::Log::Error("enemy type factor \"" + piece + "\" does not start with a type number");
            continue;
        }
        if (*pieceType != type) continue;
        auto factor = parts.size() > 1 ? CellParse::ParseFloatNoGroups(parts[1]) : std::nullopt;
        if (factor) return *factor;
        engine::Log::Error("enemy type factor \"" + piece + "\" has no number after the comma");
    }
    return 1.0f;
}

float GetBattleTypeSize(int type) { return GetBattleTypeFactor(Constants::Role_BattleTypeSize, type); }

float GetBattleTypeAttr(int type) { return GetBattleTypeFactor(Constants::Role_BattleTypeAttr, type); }

int GetLevelCreateMapCount(int wave) {
    // The extra segment covers the cut remainder: 5 waves 10 apart on segments of 20 give 50 / 20
    // + 1 = 3.
    return (wave * Constants::Level_WaveMinDictance) / Constants::Level_MapStandardDictance + 1;
}

int CalculateTimeDifference(const engine::DateTime& start) {
    // The difference is taken in 64 bits and clamped before the narrowing cast. It is negative
    // when start lies ahead of the clock.
    int64_t seconds = engine::WallClock::Now().Seconds() - start.Seconds();
    return static_cast<int>(std::clamp<int64_t>(seconds, INT_MIN, INT_MAX));
}

std::string ClockString(int n) { return n > 9 ? std::to_string(n) : "0" + std::to_string(n); }

std::string TimeToHMS(float second) {
    float s = std::max(second, 0.0f);  // a countdown a frame past its end reads 00:00
    auto h = static_cast<int>(std::floor(s / 3600.0f));
    s = s - static_cast<float>(h) * 3600.0f;
    auto m = static_cast<int>(std::floor(s / 60.0f));
    s = s - static_cast<float>(m) * 60.0f;
    auto sec = static_cast<int>(std::floor(s));
    if (h <= 0) return ClockString(m) + ":" + ClockString(sec);
    return ClockString(h) + ":" + ClockString(m) + ":" + ClockString(sec);
}

// Minutes run on past the hour: 3725 seconds read "62:05".
std::string TimeToMS(float second) {
    float s = std::max(second, 0.0f);
    auto m = static_cast<int>(std::floor(s / 60.0f));
    auto sec = static_cast<int>(std::floor(s - static_cast<float>(m) * 60.0f));
    return ClockString(m) + ":" + ClockString(sec);
}

// Slot 0 lies on the +z axis and the angle grows towards +x. The step is in whole degrees, so 7
// slots stand 51 apart and the last gap is 54.
glm::vec3 GetCirclePosition(int index) {
    int step = 360 / Constants::NumberSyntheticPerson;
    float angle = static_cast<float>(index * step) * kDeg2Rad;
    float radius = Constants::Idle_AreaRadius;
    return glm::vec3(Round2(std::sin(angle) * radius), 0.0f, Round2(std::cos(angle) * radius));
}

std::vector<glm::vec3> GetRandomPoint(int count) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < count; ++i) {
        float x = static_cast<float>((i % 3) * 2 - 2);
        // Indexes 0 to 2 give z = -2 and index 3 starts the next row at -4.
        float z = -2.0f * std::ceil(static_cast<float>(i + 1) / 3.0f);
        points.emplace_back(x, 0.0f, z);
    }
    return points;
}

// A falling span works too: from 10 to 0, t = 4 gives 0.6.
float LerpStep(float a, float b, float t) {
    if (a == b) return t >= b ? 1.0f : 0.0f;  // an empty span: before it 0, from it on 1
    return std::clamp((t - a) / (b - a), 0.0f, 1.0f);
}

EM_StateID GetGameState() {
    const GameMgr* mgr = GameMgr::Find();
    return mgr ? mgr->GetGameState() : EM_StateID::None;
}

// A negative count must become 0 before the cast, which would otherwise turn it into a huge size.
std::vector<int> GetListInit(int count) { return std::vector<int>(static_cast<size_t>(std::max(count, 0)), 0); }

}  // namespace game::CHelper
