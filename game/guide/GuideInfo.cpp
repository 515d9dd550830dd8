/*
 * Reads the guide table into GuideInfo rows and splits condition texts into name and number pairs.
 * The loader keeps a row's condition as plain text; ParseGuideConditions is run on it separately,
 * when a caller needs the conditions.
 */
#include "game/guide/GuideInfo.h"

#include "game/tables/CTBLInfo.h"
#include "game/tables/CTBLLoader.h"
#include "game/tables/CellParse.h"
#include "game/tables/Constants.h"

namespace game {

std::vector<GuideCondition> ParseGuideConditions(const std::string& text, std::string* malformed) {
    std::vector<GuideCondition> out;
    if (malformed) malformed->clear();
    if (text.empty()) return out;
    for (const std::string& part : CellParse::Split(text, '|')) {
        const size_t colon = part.find(':');
        // "Level:3" gives 3. A part with no colon, or with no number after it, has no value and is
        // set aside below.
        auto value = colon == std::string::npos ? std::nullopt : CellParse::ParseInt(part.substr(colon + 1));
        if (!value) {
            // Bad parts are quoted and joined with commas: the parts x and y are reported as "x",
            // "y".
            if (malformed) *malformed += (malformed->empty() ? "\"" : ", \"") + part + "\"";
            continue;
        }
        out.push_back({std::string(CellParse::Trim(part.substr(0, colon))), *value});
    }
    return out;
}

std::vector<GuideInfo> LoadGuideTable(CTBLInfo& tables) {
    std::vector<GuideInfo> rows;
    tables.Load(Constants::Config_Guide, [&rows](CTBLLoader& l) {
        for (int i = 0; i < l.GetLineCount(); ++i) {
            l.GotoLineByIndex(i);
            GuideInfo g;
            g.nLine = l.CurrentFileLine();
            g.nId = l.GetIntByName("Id");
            g.nStepId = l.GetIntByName("StepId");
            g.nNextStepId = l.GetIntByName("NextStepId");
            g.strCondition = l.GetStringByName("Condition");
            g.nGuideType = l.GetIntByName("GuideType");
            g.strFormName = l.GetStringByName("GameObjectName");
            g.strObjectPath = l.GetStringByName("GameObjectPath");
            g.bShowTip = l.GetBoolByName("ShowTip");
            g.strTipContent = l.GetStringByName("TipContent");
            // The English column is optional; a table without it leaves the field empty.
            if (l.ColumnIndex("TipContent_en") >= 0) g.strTipContentEn = l.GetStringByName("TipContent_en");
            g.nTipDir = l.GetIntByName("TipDir");
            g.vTipPos = l.GetVector3ByName("TipPos");
            rows.push_back(std::move(g));
        }
    });
    return rows;
}

}  // namespace game
