#pragma once
// The player's statistics for the stats form: play time, merges, highest level, roles bought,
// battles won and lost, adverts watched, total gold earned. Kept in their own record under their
// own preference key, outside the save record (whose form is fixed), and saved whenever the save
// record is. StatsRecorder fills them from the message bus; the field counts merges itself.
#include <string>

namespace game {

struct PlayerStats {
    static constexpr const char* kPrefKey = "PlayerStats";

    double fPlaySeconds = 0.0;        // real seconds with the game in front (not minimised)
    long long nMerges = 0;            // merges completed on the field
    int nHighestLevel = 1;            // highest role level ever reached
    long long nRolesBought = 0;       // roles bought in the shop
    long long nBattlesWon = 0;        // battles settled as victories
    long long nBattlesLost = 0;       // battles settled as defeats or retreats
    long long nAdsWatched = 0;        // rewarded adverts watched to the end
    std::string strGoldEarned = "0";  // every gold gain, as decimal digits (gold is unbounded)

    static PlayerStats& Current();
    // Reads the stored record into Current(); missing or unreadable gives a new record (logged
    // when unreadable; the stored text is kept under "PlayerStats.Damaged" before it is replaced).
    static void Load();
    static bool Save();

    // Adds a gold gain (decimal digits; a loss or a malformed text is ignored).
    void AddGoldEarned(const std::string& amount);

    std::string ToJson() const;
    // False (and `out` untouched) when `text` is not a stats object; missing members keep 0.
    static bool FromJson(const std::string& text, PlayerStats& out);
};

}  // namespace game
