#pragma once
// The individual checks of the content check, each over one table (or one kind of asset), adding
// problems that name the row that refers, its column and the missing or malformed thing. Used by
// ContentCheck only; kept apart so each check reads as one short function.
#include <set>
#include <string>
#include <vector>

#include "game/tables/CTBLInfo.h"
#include "game/tables/TableProblem.h"

namespace game {

class TableChecks {
public:
    // Gold may reach 10^300; the display must name a unit for every amount of up to this many digits.
    static constexpr int kMaxAmountDigits = 301;
    // The sane ranges of what the tables charge and pay: a gold price or earning above 0 and at
    // most 10^300 (the largest amount the game keeps); a stone price or reward of 1 to a million;
    // a weapon's advert count of 1 to 100; a sweep's captives of 1 to 1000.
    static constexpr int kMaxStoneAmount = 1000000;
    static constexpr int kMaxAdvertCount = 100;
    static constexpr int kMaxSweepCaptives = 1000;

    TableChecks(CTBLInfo& tables, std::vector<TableProblem>& problems) : tables_(tables), problems_(problems) {}

    void CheckUnits();
    void CheckRoles();
    void CheckWeapons();
    void CheckAreasAndLevels();
    void CheckSettings();
    void CheckAudio(const std::vector<int>& requiredIds);
    void CheckUI(const std::vector<const char*>& requiredRows);
    void CheckGuide();
    void CheckAssetFiles();
    // The text table: every key the code asks for has a row; every row its Chinese and English,
    // both with the same {0}-style holes.
    void CheckTexts(const std::vector<const char*>& codeKeys);
    // The English beside every other table's player-facing Chinese (names, tips, offer texts,
    // the tutorial's bubbles): a "_en" column cell for each.
    void CheckTableEnglish();
    // Every key a template names has a row, every row is used by the code or a template, and no
    // template label writes a player-facing text itself.
    void CheckTextUse(const std::vector<const char*>& codeKeys);
    // The keys of every UI template's labels; `literals` (when given) receives each label outside
    // the test forms that writes Chinese itself.
    static std::set<std::string> TemplateTextKeys(std::vector<std::string>* literals = nullptr);

    // The display unit level of the largest amount of `digits` digits (2 for up to 9 digits).
    static int DisplayLevelForDigits(int digits);
    // Why an enemy group text is malformed, or empty when it is well formed; `waves` and `types`
    // receive the wave count and the enemy types used.
    static std::string GroupTextError(const std::string& group, int& waves, std::vector<int>& types);
    // Why a "type,factor;..." setting is malformed, or empty; `types` receives the listed types.
    static std::string TypeFactorError(const std::string& setting, std::vector<int>& types);
    // Why a guide condition text is malformed, or empty.
    static std::string ConditionError(const std::string& condition);

    // Every area's map page holds at least as many level points (images under its "LevelItem")
    // as the area has levels; reads the page templates, so it belongs to the asset half.
    void CheckMapPages();

private:
    // A problem at a row of the table at `path`, in the named column (empty for the whole row).
    void Add(const std::string& path, int line, const std::string& column, const std::string& message);
    // The unit level of a pair column must be at least 1 and have a row in the unit table.
    void CheckUnit(const std::string& path, int line, const std::string& column, int unit);
    // A gold amount (mantissa in `column`, unit level `unit`) within (0, 10^300]; 0 too when
    // `zeroAllowed`.
    void CheckGold(const std::string& path, int line, const std::string& column, float mantissa, int unit,
                   bool zeroAllowed);
    // A whole amount within [least, most].
    void CheckRange(const std::string& path, int line, const std::string& column, int value, int least, int most,
                    const char* what);
    // A referenced asset; reported when none of the extensions exists.
    void CheckFile(const std::string& path, int line, const std::string& column, const std::string& asset,
                   const std::vector<std::string>& extensions, const char* what);

    CTBLInfo& tables_;  // not const: the guide table is loaded through it
    std::vector<TableProblem>& problems_;
};

}  // namespace game
