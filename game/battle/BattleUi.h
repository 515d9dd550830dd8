#pragma once
// What a combatant asks of the UI and the audio, as a narrow interface the game wiring fills: a
// hit-point bar, a floating damage text, sounds. Combatants never reach into the UI manager
// themselves, and tests watch the texts and sounds here. Unfilled hooks do nothing.
#include <functional>
#include <glm/vec3.hpp>
#include <string>

namespace game {

class UIHudBar;

struct BattleUi {
    // UIManager.ShowHudBar: a new bar, or null.
    std::function<UIHudBar*()> createHudBar;
    // UIManager.ShowHudFloatText: type 5 over an enemy, 6 over a member of the squad.
    std::function<void(const std::string& text, const glm::vec3& world, int type)> floatText;
    std::function<void(int id)> playSound;  // CAudioMgr.PlaySoundById
    std::function<void()> playAttackSound;  // CAudioMgr.PlaySoundAttack

    // The battle's UI hooks (a plain singleton, reset with the world).
    static BattleUi& Instance();

    UIHudBar* CreateHudBar() const { return createHudBar ? createHudBar() : nullptr; }
    void FloatText(const std::string& text, const glm::vec3& world, int type) const {
        if (floatText) floatText(text, world, type);
    }
    void PlaySound(int id) const {
        if (playSound) playSound(id);
    }
    void PlayAttackSound() const {
        if (playAttackSound) playAttackSound();
    }
};

}  // namespace game
