#pragma once
// The main view "Main_View" over the idle field: the role shop (a horizontal list, one entry per
// role level), the highest role level and the earnings per second, the merge-acceleration button
// with its countdown and free use, a rotating tip line, the captive counter and the airship's
// drops left (both riding over their world objects), and a red dot on the weapon button when a
// stone-priced weapon is affordable. The main state shows it on entering the field and closes it
// when a battle starts; the weapon screen and the world map replace it while they are open.
#include <vector>

#include "engine/scene/Object.h"
#include "game/core/CTimeAlarmMgr.h"
#include "game/core/KeyValueUpdate.h"
#include "game/tables/TableRecords.h"
#include "game/ui/UIBase.h"

namespace engine::ui {
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace game {

class UIRoleItem;
class UIFollowWorld;

class UIMain_View : public UIBase {
public:
    static constexpr float kScrollSeconds = 0.35f;
    static constexpr float kTipPeriod = 5.0f;

    void Display() override;
    void Hiding() override;

    // --- what the listeners and alarms run (also read by tests)
    void UpdateGoldAndStone(const KeyValueUpdate* kv);
    void CheckAccelerateTime(const KeyValueUpdate* kv);
    void UpdateAccelerateTime(int);
    void UpdateFreeAccTime(int);
    void UpdateAverageGold(int);
    void UpdateGuideTip(int);
    void UpdateCapture(const KeyValueUpdate* kv);
    void UpdateAirship(const KeyValueUpdate* kv);
    void StartAirship(const KeyValueUpdate* kv);
    void EndAirship(const KeyValueUpdate* kv);
    void NewRoleUnLock(const KeyValueUpdate* kv);
    void DetectionWeaponBuyState();
    // The "Btn_Acc" tap's free use; true when one was granted.
    bool CheckFreeAcc();

    const std::vector<engine::Weak<UIRoleItem>>& RoleItems() const { return listUIRoleItem; }
    engine::ui::ScrollRect* RoleList() const { return rectRole.Get(); }
    // The levels of the entries wholly inside the list's view, lowest first.
    std::vector<int> LevelsInView() const;

protected:
    void OnInit() override;
    void Start() override;
    void OnDestroy() override;
    void OnBtnClick(const std::string& name, engine::Node* obj) override;

private:
    void InitScrollRectUIRole();
    void InitOther();
    // The texts the code writes, again in the language (or notation) just chosen.
    void ChangeLanguage(const KeyValueUpdate* kv);
    void InitAccFree();
    // Tweens the list to `target`, then allows scrolling only from unlock level 3 up.
    void ScrollRoleList(float target);
    void ApplyScrollRule();
    // Where the list shows the newest buyable entry in its middle (as far as its ends allow).
    float NewestBuyableScroll();
    // Opens `form` in this one's place; stays when the form cannot be opened.
    void ReplaceWith(const char* form, int analyticsEvent);

    // Controls, found once.
    engine::Weak<engine::ui::ScrollRect> rectRole;
    engine::Weak<engine::Node> tranRoleParent;  // "Content": parent of the entries
    engine::Weak<engine::ui::Text> Text_Time;
    engine::Weak<engine::ui::Text> Text_Level;
    engine::Weak<engine::ui::Text> Text_AddValue;
    engine::Weak<engine::ui::Text> Text_NextFree;
    engine::Weak<engine::ui::Text> Text_AccState;  // the label on "Btn_Acc"
    engine::Weak<engine::Node> Img_Flash;          // highlight on "Btn_Acc" while it can be used
    engine::Weak<engine::Node> Img_Alarm;          // red dot on "Btn_Weapon"
    engine::Weak<engine::ui::Text> Text_Tip;
    engine::Weak<engine::ui::Text> Text_Airship;
    engine::Weak<engine::Node> tranCapture;
    engine::Weak<engine::ui::Text> Text_Capture;
    engine::Weak<UIFollowWorld> followCapture;
    engine::Weak<UIFollowWorld> followAirship;

    std::vector<engine::Weak<UIRoleItem>> listUIRoleItem;  // index 0 = role level 1
    std::vector<WeaponInfo> listWeaponInfo;
    CTimeAlarmMgr::Alarm m_CAlarmAccFree;
    CTimeAlarmMgr::Alarm m_CAlarmAccelerate;
    CTimeAlarmMgr::Alarm m_CAlarmAverageGold;
    CTimeAlarmMgr::Alarm m_CAlarmGuideTip;
};

}  // namespace game
