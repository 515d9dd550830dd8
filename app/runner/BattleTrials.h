#pragma once
// herocircle --battle-trials FILE.csv [--levels ID,ID,...]: every battle level that names its
// design (DesignRole, DesignWeapon), or the levels listed, fought for real on seeds 1-10 by a
// hero of the design's role level owning every weapon up to the design's, and again one role
// level below with the same weapons. A new player in a data folder of its own for each fight.
// One CSV row per level: id,name,design_role,design_weapon,odds_at,won_at,odds_below,won_below.
#include "app/runner/RunnerOptions.h"

namespace app {

int RunBattleTrials(const RunnerOptions& options);

}  // namespace app
