#pragma once
// A small stand-alone hit-point counter that templates may carry; the battle itself keeps its
// hit points on Charactor and does not use it.
#include "engine/scene/Component.h"

namespace game {

class Health : public engine::Component {
public:
    int hp = 100;           // maximum
    int curHp = 100;        // set to hp when the component is made
    bool isDamage = false;  // it has been hit (not saved)

    Health() : curHp(hp) {}
    void TakeDamage(int damage) {
        isDamage = true;
        curHp -= damage;
    }
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace game
