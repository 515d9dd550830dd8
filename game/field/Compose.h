#pragma once
// One merge in progress: the two waiting roles of the same level that walk to the field centre
// together. The main state keeps a list of them and completes each once its roles have met.
#include "engine/scene/Object.h"
#include "game/field/RoleCompose.h"

namespace game {

class Compose {
public:
    Compose(RoleCompose* one, RoleCompose* two) : one(one), two(two) {}

    engine::Weak<RoleCompose> one;
    engine::Weak<RoleCompose> two;

    int Lv() const { return one ? one->nLevel : 0; }
    int NextLv() const { return Lv() + 1; }
    bool IsSameLevel() const { return one && two && one->nLevel == two->nLevel; }

    // Both roles walk to the centre.
    void StartCompose();
    // The two roles are less than 0.2 apart (false when either is gone).
    bool IsArriveCenter() const;
    // Both roles leave the roster and are destroyed.
    void Destroy();
};

}  // namespace game
