/*
 * Carries a form from creation to destruction. Awake runs OnInit, which wires the direct children,
 * and then adds the click sounds. While the form lives, Display, Freezing, ReDisplay and Hiding
 * switch its root node, and clicks arrive at OnBtnClick or end in CloseUIForm. OnDestroy drops the
 * bus listeners and then the manager's entry for the form.
 */
#include "game/ui/UIBase.h"

#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "game/av/UIButtonClickSound.h"
#include "game/core/MessageCenter.h"
#include "game/ui/UIManager.h"

namespace game {

void UIBase::Awake() {
    // OnInit goes first so that buttons a screen creates there are present when the sounds are
    // added.
    OnInit();
    // Every button of the form clicks, unless its template chose another sound (or none).
    UIButtonClickSound::AddToButtons(GetNode());
}

void UIBase::OnInit() { WireButtons(); }

void UIBase::WireButtons() {
    dicUIObj.clear();
    engine::Node* root = GetNode();
    // The click handlers hold the form weakly, so a click that outlives it does nothing.
    engine::Weak<UIBase> self(this);
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        engine::Node* child = root->Child(i);
        const std::string& name = child->Name();
        const bool isButton = name.rfind(strBtnNameStartsWith, 0) == 0;
        // These are prefix tests: "Btn_CloseAd" closes the form as "Btn_Close" does, while
        // "Btn_Set" goes to OnBtnClick.
        const bool isClose = isButton && name.rfind(strBtnCloseNodeName, 0) == 0;
        const bool isMask = name.rfind(strMaskName, 0) == 0;
        if (isButton || isMask) {
            auto* button = child->GetComponent<engine::ui::Button>();
            if (!button) {
                engine::Log::Error("form " + GetUIName() + ": \"" + name + "\" has no Button component to wire");
            } else if (isClose || isMask) {
                button->AddListener([self] {
                    if (UIBase* form = self.Get()) {
                        form->OnBtnClickMask();
                        // OnBtnClickMask can be overridden and may destroy the form, so the weak
                        // reference is tested again before the form is touched.
                        if (self) form->CloseUIForm();
                    }
                });
            } else {
                engine::Weak<engine::Node> weakChild(child);
                // The name is read at click time: a screen may rename its buttons.
                button->AddListener([self, weakChild] {
                    UIBase* form = self.Get();
                    engine::Node* c = weakChild.Get();
                    if (form && c) form->OnBtnClick(c->Name(), c);
                });
            }
        }
        // Of two children with one name, the first stays in dicUIObj; a second button has still
        // been wired above.
        if (dicUIObj.count(name))
            engine::Log::Error("form " + GetUIName() + ": two direct children are named \"" + name + "\"");
        else
            dicUIObj.emplace(name, child);
    }
}

void UIBase::OnBtnClick(const std::string&, engine::Node*) {}

void UIBase::RegisterListener(const std::string& type, std::any obj) {
    MessageCenter::SendMessage(type, KeyValueUpdate(type, std::move(obj)));
}

void UIBase::Display() {
    GetNode()->SetAsLastSibling();
    GetNode()->SetActive(true);
}

// Unlike Display, neither this nor ReDisplay changes the sibling order.
void UIBase::Freezing() { GetNode()->SetActive(true); }
void UIBase::ReDisplay() { GetNode()->SetActive(true); }
void UIBase::Hiding() {
    GetNode()->SetActive(false);
    shownListeners_.Clear();
}

void UIBase::AnimationScale(float fDuration) {
    popIn_.Kill();  // a second pop-in restarts rather than fights the first
    GetNode()->SetLocalScale(glm::vec3(0.2f));
    popIn_ = engine::tween::DOScale(GetNode(), 1.0f, fDuration).SetEase(engine::tween::Ease::Linear);
}

std::string UIBase::GetUIName() const {
    const std::string& name = GetNode()->Name();
    // Without a "(", find gives npos and substr keeps the whole name; "Main_View(Clone)" gives
    // "Main_View".
    return name.substr(0, name.find('('));
}

engine::Node* UIBase::UIObj(const std::string& name) const {
    auto it = dicUIObj.find(name);
    // Null stands both for an unknown name and for a child destroyed since the wiring.
    return it == dicUIObj.end() ? nullptr : it->second.Get();
}

void UIBase::CloseUIForm() {
    if (UIManager* m = UIManager::Instance()) m->CloseOrReturnUI(GetUIName());
}

engine::Node* UIBase::FindRequired(const std::string& path) const {
    engine::Node* n = GetNode()->Find(path);
    // The error is only logged and null is still returned, so callers must check the result.
    if (!n) engine::Log::Error("form " + GetUIName() + ": missing control \"" + path + "\"");
    return n;
}

void UIBase::OnDestroy() {
    // The listeners were added with a plain pointer to this form, so both lists must be emptied
    // before it goes.
    shownListeners_.Clear();
    lifeListeners_.Clear();
    ClearUIInfo();
}

void UIBase::ClearUIInfo() {
    // Not Instance(): a form destroyed with the UI root must not build a new one.
    if (UIManager* m = UIManager::InstanceIfExists()) m->ClearCatchOfDicCurShowUIObj(GetUIName());
}

}  // namespace game
