#pragma once
// The tutorial's design data: one GuideInfo per row of the guide table ("Config/System/Guide"),
// in file order, which is the order of the steps, and the conditions that hold a group of steps
// back. Read by GuideMgr at its Init and by the content check.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace game {

class CTBLInfo;

struct GuideInfo {
    int nId = 0;
    int nStepId = 0;            // read, not used by the flow
    int nNextStepId = 0;        // 0: the next row starts a group that waits; else it follows at once
    std::string strCondition;   // the conditions of the group this row starts
    int nGuideType = 0;         // read, not used by the flow
    std::string strFormName;    // form that holds the target; it must be shown for the step to start
    std::string strObjectPath;  // the target's relative path below the form's root
    bool bShowTip = false;
    std::string strTipContent;
    std::string strTipContentEn;  // its English
    int nTipDir = 0;              // 0, 1: tip_1; 2: tip_3 mirrored; 3 or more: tip_3
    glm::vec3 vTipPos{0.0f};      // in the 750 x 1334 design space, centre origin
    int nLine = 0;                // line in the table file, for messages; not a column
};

struct GuideCondition {
    std::string strName;  // "Level" or "Battle"; any other name never holds
    int nValue = 0;
};

// The conditions of a condition text ("Level:3|Battle:1"). Parts that are not name:number are
// left out and described in `malformed` (empty when every part is well formed); an empty text
// has no conditions.
std::vector<GuideCondition> ParseGuideConditions(const std::string& text, std::string* malformed = nullptr);

// Every row of the guide table, read through the table catalogue (so spreadsheets and the
// catalogue's problem list apply).
std::vector<GuideInfo> LoadGuideTable(CTBLInfo& tables);

}  // namespace game
