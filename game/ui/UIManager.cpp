/*
 * Creates forms from templates, caches them by name, and records what is open in a list in opening
 * order, plus a back stack for ReverseChange dialogs. ShowUI fetches or creates the form and
 * branches on its show type; CloseOrReturnUI branches the same way to undo it, and both then
 * recompute whether the field's HUD layer is visible. Cache, list and stack hold weak references,
 * so an entry can outlive its form and has to be tested for null when read. Init must bind the
 * layer nodes before forms are spawned, which Instance sees to.
 */
#include "game/ui/UIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/res/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Singleton.h"
#include "game/ui/UIHudCommonTip.h"
#include "game/ui/UIHudFloatText.h"
#include "game/ui/UIScreenPoint.h"

namespace game {
namespace {

// Weak, so it reads null once the manager is gone and Instance can find or build another.
engine::Weak<UIManager>& Slot() {
    static engine::Weak<UIManager> slot;
    return slot;
}

// While this function is empty, PrefabPath uses its default rule.
UIManager::PrefabLookup& Lookup() {
    static UIManager::PrefabLookup lookup;
    return lookup;
}

// The callback lets the instantiation load further templates by path.
engine::Node* InstantiateTemplate(engine::Scene& scene, const std::string& path, engine::Node* parent) {
    auto t = engine::Resources::LoadTemplate(path);
    if (!t) return nullptr;
    return t->Instantiate(scene, parent, [](const std::string& p) { return engine::Resources::LoadTemplate(p); });
}

// Anchors on the parent's opposite corners with no extra size keep the node exactly as large as
// its parent.
void Stretch(engine::Node& node) {
    auto* rt = node.AddComponent<engine::ui::RectTransform>();
    rt->anchorMin = glm::vec2(0.0f);
    rt->anchorMax = glm::vec2(1.0f);
    rt->sizeDelta = glm::vec2(0.0f);
}

// What stands in for a missing or broken "Canvas" template, so the game still shows its forms.
engine::Node* BuildBareRoot(engine::Scene& scene) {
    engine::Node* root = scene.CreateNode("Canvas(Clone)");
    Stretch(*root);
    root->AddComponent<engine::ui::Canvas>();
    root->AddComponent<engine::ui::CanvasGroup>();
    // These must be the names Init looks up, or it would put that layer's forms directly under the
    // root.
    for (const char* layer :
         {UIConfig::NODE_SPECIAL, UIConfig::NODE_NORMAL, UIConfig::NODE_FIXED, UIConfig::NODE_POPUP})
        Stretch(*root->AddChild(layer));
    return root;
}

}  // namespace

// ---------------------------------------------------------------- instance and set-up

UIManager* UIManager::InstanceIfExists() { return Slot().Get(); }

// Tries the remembered manager, then one already in the scene, then a new root. A found manager is
// also marked to survive scene loads and gets Init, just like a built one. The result is null when
// there is no current scene.
UIManager* UIManager::Instance() {
    if (UIManager* m = Slot().Get()) return m;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        engine::Log::Error("UIManager: there is no scene to build the UI root in");
        return nullptr;
    }
    // Guards against adding another reset each time a manager is rebuilt. The reset drops only the
    // reference, not the manager.
    static bool registered = false;
    if (!registered) {
        registered = true;
        SingletonRegistry::AddReset([] { Slot().Reset(); });
    }
    UIManager* m = scene->FindObjectOfType<UIManager>(true);
    if (!m) {
        const std::string path = PrefabPath(UIConfig::CONFIG_UIPATH);
        engine::Node* root = path.empty() ? nullptr : InstantiateTemplate(*scene, path, nullptr);
        if (!root) {
            engine::Log::Error("UIManager: the UI root template \"" + path +
                               "\" could not be loaded; using a bare root");
            root = BuildBareRoot(*scene);
        }
        m = root->AddComponent<UIManager>();
    }
    m->GetNode()->SetDontDestroyOnLoad(true);
    Slot() = m;
    m->Init();
    return m;
}

void UIManager::SetPrefabLookup(PrefabLookup lookup) { Lookup() = std::move(lookup); }

// With a lookup set, a name without a row gives an empty path, not the default one, and Spawn
// turns that into null. With none set, "Shop" gives "UI/Shop".
std::string UIManager::PrefabPath(const std::string& name) {
    if (Lookup()) return Lookup()(name).value_or(std::string());
    return "UI/" + name;
}

void UIManager::Init() {
    engine::Node* root = GetNode();
    TranSpecial_ = root->Find(UIConfig::NODE_SPECIAL);
    m_TranNormal = root->Find(UIConfig::NODE_NORMAL);
    m_TranFixed = root->Find(UIConfig::NODE_FIXED);
    m_TranPopUp = root->Find(UIConfig::NODE_POPUP);
    // The loop goes over the addresses of the members so that it can replace a missing layer by
    // the root. A layer may therefore be the root itself, which RefreshFieldHud and ClearFieldHud
    // have to check for.
    for (auto* layer : {&TranSpecial_, &m_TranNormal, &m_TranFixed, &m_TranPopUp}) {
        if (*layer) continue;
        engine::Log::Error("UIManager: the UI root has no layer node; forms of that layer go under the root");
        *layer = root;
    }
}

// Clears the slot only if it still names this manager, so a late destruction can't make the game
// forget a newer one.
void UIManager::OnDestroy() {
    if (Slot().Get() == this) Slot().Reset();
}

engine::Node* UIManager::LayerNode(UIPositionType type) const {
    switch (type) {
        case UIPositionType::PopUp: return m_TranPopUp.Get();
        case UIPositionType::Fixed: return m_TranFixed.Get();
        case UIPositionType::Normal: break;
    }
    return m_TranNormal.Get();
}

// ---------------------------------------------------------------- creating forms

engine::Node* UIManager::Spawn(const std::string& path, engine::Node* parent) {
    if (path.empty() || !GetScene()) return nullptr;
    // Without a parent the instance goes under the UI root, so it stays inside the UI.
    return InstantiateTemplate(*GetScene(), path, parent ? parent : GetNode());
}

// Leaves the form cached but inactive and not yet counted as open; the show-type methods do the
// listing and call Display. On failure nothing is cached, so the next ShowUI of the name tries
// again.
UIBase* UIManager::LoadUIByName(const std::string& uiName) {
    const std::string path = PrefabPath(uiName);
    engine::Log::Info("uiName: " + uiName + "        uiPath: " + path);
    // Made inside the UI (its own layer is known only once the form has set its display
    // settings), and active, so that the form's creation step runs at once.
    engine::Node* inst = Spawn(path, m_TranNormal.Get());
    if (!inst) {
        engine::Log::Error("objClone = null  " + uiName);
        return nullptr;
    }
    inst->SetActive(true);
    UIBase* form = inst->GetComponent<UIBase>();
    if (!form) {
        engine::Log::Error("form template \"" + path + "\" (" + uiName + ") has no form component on its root");
        // Removed at once, so that no active but unusable instance stays in the Normal layer.
        GetScene()->DestroyImmediate(inst);
        return nullptr;
    }
    // The display settings are valid only now, after activation. A PopUp form, for example, moves
    // here from the Normal layer to its own.
    if (engine::Node* layer = LayerNode(form->CurUIType().UI_PositionType); layer && layer != inst->Parent())
        inst->SetParent(layer, false);
    inst->SetActive(false);
    DicAllPrefabCatch[uiName] = form;
    return form;
}

UIBase* UIManager::LoadUIToDicCatchByName(const std::string& uiName) {
    if (UIBase* cached = CachedForm(uiName)) return cached;
    return LoadUIByName(uiName);
}

// A form waiting to be destroyed counts as absent, so LoadUIToDicCatchByName makes a new one
// instead of showing one about to vanish.
UIBase* UIManager::CachedForm(const std::string& uiName) const {
    auto it = DicAllPrefabCatch.find(uiName);
    if (it == DicAllPrefabCatch.end()) return nullptr;
    UIBase* form = it->second.Get();
    return form && !form->IsDestroyPending() ? form : nullptr;
}

// ---------------------------------------------------------------- the shown set

UIBase* UIManager::Shown(const std::string& uiName) const {
    // Null means either that the name isn't listed or that its form is gone. CheckViewIsShowByName
    // looks at the name alone and is true in the second case.
    for (const Entry& e : DicCurShowUIObj)
        if (e.first == uiName) return e.second.Get();
    return nullptr;
}

void UIManager::RemoveShown(const std::string& uiName) {
    std::erase_if(DicCurShowUIObj, [&](const Entry& e) { return e.first == uiName; });
}

bool UIManager::CheckViewIsShowByName(const std::string& uiName) const {
    return std::any_of(DicCurShowUIObj.begin(), DicCurShowUIObj.end(),
                       [&](const Entry& e) { return e.first == uiName; });
}

// Unlike the check by name, this needs a live form, since the layer is read from the form itself.
bool UIManager::CheckViewIsShowByType(UIPositionType type) const {
    return std::any_of(DicCurShowUIObj.begin(), DicCurShowUIObj.end(), [&](const Entry& e) {
        UIBase* form = e.second.Get();
        return form && form->CurUIType().UI_PositionType == type;
    });
}

UIBase* UIManager::GetCurShowUIObjByName(const std::string& name) const { return Shown(name); }

std::vector<std::string> UIManager::ShownFormNames() const {
    std::vector<std::string> names;
    for (const Entry& e : DicCurShowUIObj) names.push_back(e.first);
    return names;
}

std::vector<UIBase*> UIManager::StackedForms() const {
    std::vector<UIBase*> forms;
    for (auto& w : StaCurUIObj)
        if (UIBase* f = w.Get()) forms.push_back(f);
    return forms;
}

// ---------------------------------------------------------------- show and close

void UIManager::ShowUI(const std::string& uiName) {
    if (uiName.empty()) return;
    UIBase* form = LoadUIToDicCatchByName(uiName);
    if (!form) return;
    // Clearing the stack hides nothing: the dialogs stay in the shown list and lose only their way
    // back. It comes before the push, so a newly opened ReverseChange form with this flag starts a
    // stack of its own.
    if (form->CurUIType().IsClearReverseChange) ClearStackArray();
    switch (form->CurUIType().UI_ShowType) {
        case UIShowType::Normal: LoadUIToCurShowCatch(uiName); break;
        case UIShowType::ReverseChange: PushUIToStack(uiName); break;
        case UIShowType::HideOther: EnterUIAndHideOther(uiName); break;
    }
    RefreshFieldHud();
}

void UIManager::LoadUIToCurShowCatch(const std::string& uiName) {
    if (CheckViewIsShowByName(uiName)) return;
    UIBase* form = CachedForm(uiName);
    if (!form) return;
    // Listed before Display, so code that Display runs already finds the form open.
    DicCurShowUIObj.emplace_back(uiName, form);
    form->Display();
}

// With A on the stack, opening B calls Freezing on A, displays B and leaves the stack as A, B.
// Closing B through PopUIToStack then calls ReDisplay on A.
void UIManager::PushUIToStack(const std::string& uiName) {
    if (CheckViewIsShowByName(uiName)) return;
    if (!StaCurUIObj.empty())
        if (UIBase* top = StaCurUIObj.back().Get()) top->Freezing();
    UIBase* form = CachedForm(uiName);
    if (!form) {
        engine::Log::Error("PushUIToStack()  baseUI==null! 核心错误   " + uiName);
        return;
    }
    DicCurShowUIObj.emplace_back(uiName, form);
    form->Display();
    StaCurUIObj.emplace_back(form);
}

void UIManager::EnterUIAndHideOther(const std::string& uiName) {
    if (uiName.empty() || CheckViewIsShowByName(uiName)) return;
    // Copies: a form's Hiding may open or close others.
    auto shown = DicCurShowUIObj;
    for (auto& [name, w] : shown)
        if (UIBase* f = w.Get()) f->Hiding();
    // A dialog is normally in both the list and the stack and gets Hiding from each loop, so
    // Hiding must bear a second call. The same holds for ReDisplay in ExitUIAndDisplayOther.
    auto stacked = StaCurUIObj;
    for (auto& w : stacked)
        if (UIBase* f = w.Get()) f->Hiding();
    if (UIBase* form = CachedForm(uiName)) {
        DicCurShowUIObj.emplace_back(uiName, form);
        form->Display();
    }
}

void UIManager::CloseOrReturnUI(const std::string& uiName) {
    if (uiName.empty()) return;
    UIBase* form = Shown(uiName);
    if (!form) {
        RemoveShown(uiName);  // a destroyed form's name must not stay "open"
        return;
    }
    // The type is read again at closing, so a form must keep its show type while open. If it
    // changed from ReverseChange to Normal, its entry would stay on the back stack.
    switch (form->CurUIType().UI_ShowType) {
        case UIShowType::HideOther: ExitUIAndDisplayOther(uiName); break;
        case UIShowType::ReverseChange: PopUIToStack(uiName); break;
        case UIShowType::Normal: ExitUI(uiName); break;
    }
    RefreshFieldHud();
}

// Worked out afresh from the whole list, so the order of opening and closing doesn't matter: with
// two covering forms open, closing one keeps the alpha at 0 and closing the other sets it to 1.
// Forms hidden by a HideOther form are still listed and still count.
void UIManager::RefreshFieldHud() {
    engine::Node* layer = TranSpecial_.Get();
    // If the root stands in for the layer, its alpha would hide every form along with the HUD.
    if (!layer || layer == GetNode()) return;
    const bool covered = std::any_of(DicCurShowUIObj.begin(), DicCurShowUIObj.end(), [](const Entry& e) {
        UIBase* form = e.second.Get();
        return form && form->CurUIType().bCoversField;
    });
    // Hidden by its alpha, not deactivated: the texts keep rising and end on time underneath.
    auto* group = layer->GetComponent<engine::ui::CanvasGroup>();
    if (!group) group = layer->AddComponent<engine::ui::CanvasGroup>();
    group->alpha = covered ? 0.0f : 1.0f;
    // Texts and bars let touches through to what lies behind them, whether visible or not.
    group->blocksRaycasts = false;
}

// A layer with no group has not been hidden yet, so it counts as shown.
bool UIManager::FieldHudShown() const {
    engine::Node* layer = TranSpecial_.Get();
    auto* group = layer ? layer->GetComponent<engine::ui::CanvasGroup>() : nullptr;
    return !group || group->alpha > 0.0f;
}

void UIManager::ClearFieldHud() {
    engine::Node* layer = TranSpecial_.Get();
    // Under a root standing in for the layer, the children include the other layers and their
    // forms, which must not be destroyed here.
    if (!layer || layer == GetNode()) return;
    // Counting upwards relies on Destroy leaving the child list as it is until later. If children
    // went at once, the rest would move down and every second one would be skipped.
    for (size_t i = 0; i < layer->ChildCount(); ++i) layer->Child(i)->Destroy();
}

void UIManager::ExitUI(const std::string& uiName) {
    UIBase* form = Shown(uiName);
    if (!form) return;
    form->Hiding();
    RemoveShown(uiName);
}

void UIManager::PopUIToStack(const std::string& uiName) {
    UIBase* form = Shown(uiName);
    if (!form) return;
    // Dead entries go first, so that the last entry is a live form; otherwise a dead one at the
    // end would make the real top look covered.
    std::erase_if(StaCurUIObj, [](const engine::Weak<UIBase>& w) { return !w; });
    auto it = std::find_if(StaCurUIObj.begin(), StaCurUIObj.end(), [&](const auto& w) { return w.Get() == form; });
    // Worked out before the erase, which invalidates the iterator; the empty test protects the
    // step back from end. With A, B, C stacked, closing C calls ReDisplay on B, while closing B
    // leaves A, C and calls it on neither. A form no longer on the stack gives false.
    const bool wasTop = !StaCurUIObj.empty() && it == StaCurUIObj.end() - 1;
    // The form named is the one that closes, wherever it stands: closing a covered dialog must
    // not hide the dialog on top of it and leave both counted wrongly.
    if (it != StaCurUIObj.end()) StaCurUIObj.erase(it);
    form->Hiding();
    RemoveShown(uiName);
    if (wasTop && !StaCurUIObj.empty())
        if (UIBase* top = StaCurUIObj.back().Get()) top->ReDisplay();
}

void UIManager::ExitUIAndDisplayOther(const std::string& uiName) {
    if (uiName.empty()) return;
    UIBase* form = Shown(uiName);
    if (!form) return;
    form->Hiding();
    // Removed before the list is copied, so the closing form isn't displayed again with the
    // others.
    RemoveShown(uiName);
    auto shown = DicCurShowUIObj;
    for (auto& [name, w] : shown)
        if (UIBase* f = w.Get()) f->ReDisplay();
    auto stacked = StaCurUIObj;
    for (auto& w : stacked)
        if (UIBase* f = w.Get()) f->ReDisplay();
}

// Names are collected first because each close changes the list being walked. One that an earlier
// close has already removed is simply not found.
void UIManager::CloseUIByType(UIPositionType type) {
    std::vector<std::string> names;
    for (const Entry& e : DicCurShowUIObj)
        if (UIBase* f = e.second.Get(); f && f->CurUIType().UI_PositionType == type) names.push_back(e.first);
    for (const std::string& name : names) CloseOrReturnUI(name);
}

bool UIManager::ClearStackArray() {
    bool had = !StaCurUIObj.empty();
    StaCurUIObj.clear();
    return had;
}

// Only open forms are searched; a form that is cached but closed gives null.
engine::Node* UIManager::FindFormObject(const std::string& uiName, const std::string& objName) const {
    engine::Log::Info("FindFormObject: " + uiName + " / " + objName);
    UIBase* form = Shown(uiName);
    if (!form || objName.empty()) return nullptr;
    return form->GetNode()->Find(objName);
}

// Acts on the root's group and so on all layers together, apart from the group RefreshFieldHud
// keeps on the HUD layer.
void UIManager::SetBlocksRaycasts(bool block) {
    auto* group = GetNode()->GetComponent<engine::ui::CanvasGroup>();
    if (!group) group = GetNode()->AddComponent<engine::ui::CanvasGroup>();
    group->blocksRaycasts = block;
}

// Takes the name off the list without calling Hiding. The stack sweep drops every dead or dying
// form, whatever its name, but a form that lives on keeps its place there.
void UIManager::ClearCatchOfDicCurShowUIObj(const std::string& uiName) {
    RemoveShown(uiName);
    std::erase_if(StaCurUIObj, [](const engine::Weak<UIBase>& w) { return w.IsNullOrPending(); });
}

void UIManager::ClearCatch() {
    // Moved out first, so that nothing a form does on its way out can change the map being walked.
    // A moved-from map has unspecified contents, hence the clear.
    auto cache = std::move(DicAllPrefabCatch);
    DicAllPrefabCatch.clear();
    for (auto& [name, w] : cache)
        if (UIBase* f = w.Get()) f->GetNode()->Destroy();
}

// The nodes live on but can't be reached by name any more, so the next ShowUI of a name builds a
// second instance.
void UIManager::ClearAllUIInfo() {
    DicAllPrefabCatch.clear();
    DicCurShowUIObj.clear();
    StaCurUIObj.clear();
}

// ---------------------------------------------------------------- HUD objects

engine::Node* UIManager::ShowHudCommonTip(const std::string& text, glm::vec2 position, float time) {
    // Each call makes a new tip that enters neither the cache nor the shown list, so closing forms
    // doesn't affect it.
    engine::Node* tip = Spawn(PrefabPath(UIName::UI_CommonTip), m_TranPopUp.Get());
    if (!tip) return nullptr;
    if (auto* rt = tip->GetComponent<engine::ui::RectTransform>()) rt->SetAnchoredPosition(position);
    if (auto* c = tip->GetComponent<UIHudCommonTip>()) c->Init(text, time);
    return tip;
}

engine::Node* UIManager::ShowHudFloatText(const std::string& text, glm::vec3 worldPos, int type) {
    engine::Node* node = Spawn(PrefabPath(UIName::UI_FloatText), TranSpecial_.Get());
    if (!node) return nullptr;
    // With no camera the text shows at the screen's bottom-left corner rather than nowhere.
    engine::Camera* camera = engine::Camera::Main();
    glm::vec3 screen = camera ? camera->WorldToScreenPoint(worldPos) : glm::vec3(0.0f);
    // The projection gives pixels, but the layer's children are placed in canvas units from the
    // centre. On a screen 1080 pixels wide, x = 540 becomes 0.
    glm::vec2 anchored = UIScreenPoint::RealScreenPoint(glm::vec2(screen.x, screen.y));
    node->SetLocalPosition({anchored.x, anchored.y, 0.0f});
    if (auto* c = node->GetComponent<UIHudFloatText>()) c->Init(text, type);
    return node;
}

engine::Node* UIManager::ShowHudBar() { return Spawn(PrefabPath(UIName::UI_HpBar), TranSpecial_.Get()); }

}  // namespace game
