#pragma once
// What the idle field asks of the UI, as a narrow interface the game wiring fills: show and
// close the field's forms, and float an earning text over a role. The field never reaches into
// the UI manager itself, and tests watch the texts here. Unfilled hooks do nothing.
#include <functional>
#include <glm/vec3.hpp>
#include <string>

namespace game {

struct FieldUi {
    std::function<void(const std::string& form)> showForm;   // UIManager.ShowUI
    std::function<void(const std::string& form)> closeForm;  // UIManager.CloseOrReturnUI
    // UIManager.ShowHudFloatText: the text at a world position; type 0 earning, 1 merge gold.
    std::function<void(const std::string& text, const glm::vec3& world, int type)> floatText;

    // The field's UI hooks (a plain singleton, reset with the world).
    static FieldUi& Instance();

    void ShowForm(const std::string& form) const {
        if (showForm) showForm(form);
    }
    void CloseForm(const std::string& form) const {
        if (closeForm) closeForm(form);
    }
    void FloatText(const std::string& text, const glm::vec3& world, int type) const {
        if (floatText) floatText(text, world, type);
    }
};

}  // namespace game
