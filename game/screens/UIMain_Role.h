#pragma once
// The role card "Main_Role", a dialog over the idle field: one role's level and name, hit points
// and attack, its quality frame and a large 3D preview that drops in, then spins and can be
// turned by dragging. Opened from a shop entry for that role, or by the main view for a newly
// reached level, then with a "new" banner, a sound and a tip listing the stat increase.
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/KeyValueUpdate.h"
#include "game/ui/UIBase.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class RawImage;
class Text;
}  // namespace engine::ui

namespace game {

class UIDragRotate;

class UIMain_Role : public UIBase {
public:
    static constexpr float kSpinDegreesPerSecond = 50.0f;

    void Display() override;
    void Hiding() override;
    // "Main_Role_Show": the role of the payload's level; 0 stands for the newly unlocked role.
    void ShowRole(const KeyValueUpdate* kv);
    // The stat-increase tip from level - 1 to `level`; fades out 2 s after it appears.
    void ShowRoleUnlockAttr(int level);
    // After every per-frame update: spins the preview once its drop has finished.
    void LateUpdate() override;

    bool IsRotating() const { return bIsRotate; }

protected:
    void OnInit() override;

private:
    engine::Weak<engine::ui::Text> Text_Name;
    engine::Weak<engine::ui::Text> Text_Attr;
    engine::Weak<engine::ui::Image> Img_Color;  // quality frame; also the drag surface
    engine::Weak<engine::ui::RawImage> Img_Role;
    engine::Weak<UIDragRotate> dragRotate;
    engine::Weak<engine::ui::CanvasGroup> tranTip;  // stat-increase tip
    engine::Weak<engine::ui::Text> Text_AddAttr;
    engine::Weak<engine::Node> Img_New;  // "new role" banner
    engine::Weak<engine::ui::Text> Text_New;
    bool bIsRotate = false;  // the preview spins; never reset once its first drop has finished
    engine::tween::Tween tipFade_;
};

}  // namespace game
