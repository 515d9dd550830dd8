#pragma once
// The one owner of every form. Forms are addressed by name: the first ShowUI of a name creates
// the form from the template the UIPrefab table gives for it, keeps it for the rest of the run
// and puts it in its layer ("Normal", "Fixed" or "PopUp" under the UI root "Canvas"). The form's
// show type decides what showing and closing it does to the others:
//   Normal        opens and closes alone
//   ReverseChange a dialog on the back stack: opening covers the dialog below (it stays
//                 visible), closing the top one brings the one below back
//   HideOther     hides every open form (they stay counted as open) and brings them back on close
// The manager also spawns the HUD objects: tips, floating texts and hit-point bars. It lives on
// the UI root, which survives scene loads.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIDefine.h"

namespace game {

class UIManager : public engine::Component {
public:
    // The template path of a UIPrefab row by name, or none when the table has no such row.
    using PrefabLookup = std::function<std::optional<std::string>(const std::string& name)>;

    // The manager, made on first use: found in the scene, or the UI root built from its template.
    static UIManager* Instance();
    // The manager if one exists; never builds one.
    static UIManager* InstanceIfExists();
    // Where form templates are found (the lead wires it to the UIPrefab table); null restores the
    // default, "UI/" + name.
    static void SetPrefabLookup(PrefabLookup lookup);
    // The path the lookup gives; empty when there is no row.
    static std::string PrefabPath(const std::string& name);

    // Binds the four layer nodes of the root.
    void Init();

    // --- forms
    void ShowUI(const std::string& uiName);
    void CloseOrReturnUI(const std::string& uiName);
    void CloseUIByType(UIPositionType type);
    bool CheckViewIsShowByName(const std::string& uiName) const;
    bool CheckViewIsShowByType(UIPositionType type) const;
    UIBase* GetCurShowUIObjByName(const std::string& name) const;
    // A node below an open form's root by relative path ("Panel/Btn_Go"), or null.
    engine::Node* FindFormObject(const std::string& uiName, const std::string& objName) const;
    // False: the whole UI ignores touches until it is set true again.
    void SetBlocksRaycasts(bool block);
    void ClearCatchOfDicCurShowUIObj(const std::string& uiName);
    // Destroys every cached form (shown set and stack untouched).
    void ClearCatch();
    // Forgets every form without destroying anything.
    void ClearAllUIInfo();

    // --- HUD objects (they remove themselves)
    engine::Node* ShowHudCommonTip(const std::string& text, glm::vec2 position, float time);
    // Floating texts and bars belong to the field under them: over its own panels, under the
    // dialogs, and hidden (still running) while a screen that covers the field is open.
    engine::Node* ShowHudFloatText(const std::string& text, glm::vec3 worldPos, int type);
    engine::Node* ShowHudBar();
    // Removes every floating text and bar at once: the field they float over is going.
    void ClearFieldHud();
    // The field's HUD layer shows (no open screen covers the field).
    bool FieldHudShown() const;

    // --- read-only views (automation, tests)
    // The names in the shown set, in the order they were opened.
    std::vector<std::string> ShownFormNames() const;
    // The back stack from the bottom up.
    std::vector<UIBase*> StackedForms() const;
    UIBase* CachedForm(const std::string& uiName) const;
    engine::Node* LayerNode(UIPositionType type) const;
    engine::Node* TranSpecial() const { return TranSpecial_.Get(); }

protected:
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }

private:
    using Entry = std::pair<std::string, engine::Weak<UIBase>>;

    UIBase* LoadUIToDicCatchByName(const std::string& uiName);
    UIBase* LoadUIByName(const std::string& uiName);
    void LoadUIToCurShowCatch(const std::string& uiName);
    void PushUIToStack(const std::string& uiName);
    void EnterUIAndHideOther(const std::string& uiName);
    void ExitUIAndDisplayOther(const std::string& uiName);
    void ExitUI(const std::string& uiName);
    void PopUIToStack(const std::string& uiName);
    bool ClearStackArray();

    // Shows or hides the field's HUD layer by whether an open screen covers the field.
    void RefreshFieldHud();
    UIBase* Shown(const std::string& uiName) const;
    void RemoveShown(const std::string& uiName);
    // A template instance under `parent`, or null (logged) when the path gives nothing.
    engine::Node* Spawn(const std::string& path, engine::Node* parent);

    std::map<std::string, engine::Weak<UIBase>> DicAllPrefabCatch;
    std::vector<Entry> DicCurShowUIObj;  // in opening order
    std::vector<engine::Weak<UIBase>> StaCurUIObj;
    engine::Weak<engine::Node> TranSpecial_, m_TranNormal, m_TranFixed, m_TranPopUp;
};

}  // namespace game
