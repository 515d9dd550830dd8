/*
 * Shows the world map as one page per area, marks the newest unlocked level and leads to its
 * battle or to the sweep dialog. OnInit finds the controls and builds the pages once; each Display
 * then picks the level afresh, writes it to the record and redraws the marker, captions, lock and
 * odds from SelectLevel. Turning pages changes just the header and the arrows, not the level that
 * Challenge starts. Display and Hiding work as a pair: one takes camera control away, the other
 * returns it.
 */
#include "game/screens/UIMain_Map.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/player/CHelperEconomy.h"
#include "game/player/PlayerData.h"
#include "game/screens/BattleAdvice.h"
#include "game/screens/FormControls.h"
#include "game/screens/MapLevels.h"
#include "game/screens/ScrollPageTool.h"
#include "game/screens/UIMapItem.h"
#include "game/services/DataStatistical.h"
#include "game/tables/CTBLInfo.h"
#include "game/ui/UIManager.h"
#include "game/world/CameraMgr.h"
#include "game/world/SceneMgr.h"
#include "game/tables/TableTexts.h"
#include "game/tables/TextKeys.h"

namespace game {
namespace {

void SetText(const engine::Weak<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.Get()) t->SetText(value);
}

void SetCameraControl(bool on) {
    if (CameraMgr* camera = CameraMgr::Instance()) camera->bIsCtr(on);
}

}  // namespace

void UIMain_Map::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::Normal;
    CurUIType().UI_ShowType = UIShowType::Normal;
    CurUIType().bCoversField = true;
    const std::string owner = "form " + GetUIName();
    FormControls find(GetNode(), owner);
    CurSelectedMap = find.Get<engine::ui::Text>("Text_Name");
    CurSweepLevel = find.FirstBelow<engine::ui::Text>("Btn_Sweep");
    CurChallengeLevel = find.FirstBelow<engine::ui::Text>("Btn_Start");
    CurOdds = find.Get<engine::ui::Text>("Text_Odds");
    tranPoint = find.Node("Img_Pos");
    // The button's own colour is kept here because ShowLock paints over it with grey and needs it
    // to undo that.
    if (engine::Node* start = find.Node("Btn_Start"))
        if (auto* image = start->GetComponent<engine::ui::Image>()) vStartColor = image->color;
    rectMap = GetNode()->GetComponentInChildren<engine::ui::ScrollRect>(true);
    if (engine::ui::ScrollRect* scroll = rectMap.Get()) {
        // Found by name: the scroll view resolves its own content only when it wakes, after this.
        tranMapParent = FormControls(scroll->GetNode(), owner).Node("Content");
        ScrollPageTool* tool = scroll->GetNode()->GetComponent<ScrollPageTool>();
        if (!tool) engine::Log::Error(owner + ": missing a ScrollPageTool beside the scroll view");
        scrollPageTool = tool;
    } else {
        engine::Log::Error(owner + ": missing a ScrollRect for the pages");
    }
    InitMapScroll();
}

// Needs the content node OnInit has just found. An area whose page cannot be built is logged and
// left out of both lists, so listMapItem and listArea keep the same order and an index into one
// fits the other: if the second of three areas fails, index 1 is the third area in both.
void UIMain_Map::InitMapScroll() {
    engine::Node* content = tranMapParent.Get();
    engine::Scene* scene = GetScene() ? GetScene() : engine::Scene::Current();
    if (!content || !scene) return;
    auto resolver = [](const std::string& p) { return engine::Resources::LoadTemplate(p); };
    for (const AreaInfo& area : CTBLInfo::Instance().Areas().Rows()) {
        const std::string path = UIManager::PrefabPath(area.strLandItem);
        auto page = path.empty() ? nullptr : engine::Resources::LoadTemplate(path);
        engine::Node* node = page ? page->Instantiate(*scene, content, resolver) : nullptr;
        UIMapItem* item = node ? node->GetComponent<UIMapItem>() : nullptr;
        if (!item) {
            engine::Log::Error("form " + GetUIName() + ": the page of area " + std::to_string(area.nId) +
                               " (UI row \"" + area.strLandItem + "\") cannot be built");
            // A page without a UIMapItem would otherwise stay under the content and take up room,
            // though no list knows it.
            if (node) scene->DestroyImmediate(node);
            continue;
        }
        node->SetName("Page_" + std::to_string(area.nId));
        item->Init(area.nId);
        listMapItem.emplace_back(item);
        // Keeps the address of the table's row, so the rows must stay in place for as long as the
        // form uses them.
        listArea.push_back(&area);
    }
    FitPagesToView();
    ScrollPageTool* tool = scrollPageTool.Get();
    if (!tool) return;
    // The step is a share of the whole scroll way: 5 pages have 4 steps of 0.25, which puts the
    // last page, index 4, at 1.0.
    const int count = static_cast<int>(listMapItem.size());
    tool->SetPageCount(count);
    // A map of one area has nothing to page through.
    tool->SetPageSize(count > 1 ? 1.0f / static_cast<float>(count - 1) : 0.0f);
    tool->ScrollToPage(0, true);
    // The callback is held by the tool, so it keeps a weak reference and does nothing once the
    // form is gone.
    engine::Weak<UIMain_Map> self(this);
    tool->SetPageChanged([self](int index) {
        if (UIMain_Map* map = self.Get()) map->OnSelectionChanged(index);
    });
}

// Makes each page as wide as the viewport, so that the equal page steps land on page edges. With 5
// pages of 1000 and no gaps the content is 5000 wide and scrolls 4000, and a step of 0.25 moves
// exactly 1000. Display calls it again to follow a viewport whose width has changed.
void UIMain_Map::FitPagesToView() {
    engine::ui::ScrollRect* scroll = rectMap.Get();
    engine::Node* viewport = scroll ? scroll->Viewport() : nullptr;
    auto* viewRect = viewport ? viewport->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!viewRect) return;
    const float width = viewRect->RectSize().x;
    for (const auto& page : listMapItem)
        if (UIMapItem* item = page.Get())
            if (auto* rect = item->GetNode()->GetComponent<engine::ui::RectTransform>())
                rect->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, width);
    // The layout is rebuilt at once so that the scroll following in Display works with the new
    // widths.
    if (engine::Node* content = tranMapParent.Get()) engine::ui::LayoutGroup::RebuildSubtree(*content);
}

void UIMain_Map::Display() {
    UIBase::Display();
    SetCameraControl(false);
    PlayerInfo& data = PlayerData::Instance().Data();
    // Replaces whatever level the record had selected, such as one set by a refight. With no level
    // found the record is left alone and the map opens on page 0.
    SelectLevel = MapLevels::NewestUnlocked(data);
    if (SelectLevel) data.nCurSelectLevel = SelectLevel->nId;
    for (const auto& page : listMapItem)
        if (UIMapItem* item = page.Get()) item->UpdataView();
    FitPagesToView();
    if (ScrollPageTool* tool = scrollPageTool.Get())
        tool->ScrollToPage(SelectLevel ? MapLevels::PageOfArea(SelectLevel->nAreaId) : 0, true);
    SceneMgr::Instance().CheckUpdateScene();
    PlaceMarker();
    SetText(CurSweepLevel, MapLevels::SweepLabel(MapLevels::LastCleared(data)));
    SetText(CurChallengeLevel, MapLevels::ChallengeLabel(SelectLevel));
    // ShowLock must come first: it sets bLocked, which ShowOdds reads.
    ShowLock();
    ShowOdds();
}

void UIMain_Map::ShowOdds() {
    const PlayerInfo& data = PlayerData::Instance().Data();
    // The odds are worked out for a locked level too, and just their line is blank. Without a
    // level they are reset, so none linger from an earlier display.
    odds_ =
        SelectLevel ? OddsOf(CTBLInfo::Instance(), *SelectLevel, data.nRoleUnlockLevel, data.listWeapon) : BattleOdds{};
    // A locked level's line would only repeat the lock.
    SetText(CurOdds, SelectLevel && !bLocked ? OddsLine(odds_) : std::string());
}

void UIMain_Map::PlaceMarker() {
    engine::Node* marker = tranPoint.Get();
    if (!marker) return;
    // Stopped before anything else, as a running bob would go on moving the marker after it is
    // placed or hidden, and a second one would join it.
    markerBob.Kill();
    engine::Node* point = nullptr;
    // The last two digits of the level's id choose the point on its area's page: id 203 asks for
    // point 3.
    if (SelectLevel)
        for (const auto& page : listMapItem)
            if (UIMapItem* item = page.Get(); item && item->GetMapID() == SelectLevel->nAreaId)
                point = item->GetPointTran(SelectLevel->nId % 100);
    if (!point) {
        // A level beyond its page's points (the content check reports such a page).
        marker->SetActive(false);
        return;
    }
    marker->SetActive(true);
    marker->SetParent(point, false);
    // The bob moves local Y between this zero and kMarkerBob, so a leftover offset would shift it
    // away from the point.
    marker->SetLocalPosition(glm::vec3(0.0f));
    if (auto* label = marker->GetComponentInChildren<engine::ui::Text>(true)) label->SetText(LevelName(*SelectLevel));
    // Decoration: a map left open holds it still (the desktop's pacing).
    markerBob = engine::tween::DOLocalMoveY(marker, kMarkerBob, kMarkerSeconds)
                    .SetEase(engine::tween::Ease::Linear)
                    .SetLoops(-1, engine::tween::LoopType::Yoyo)
                    .SetDecoration();
}

// The button is reached as the caption's parent, so without a caption neither its colour nor its
// own lock changes. No level counts as not locked.
void UIMain_Map::ShowLock() {
    bLocked = SelectLevel && MapLevels::IsLocked(*SelectLevel);
    engine::ui::Text* label = CurChallengeLevel.Get();
    engine::Node* button = label ? label->GetNode()->Parent() : nullptr;
    if (label) label->GetNode()->SetActive(!bLocked);
    if (button) {
        if (auto* image = button->GetComponent<engine::ui::Image>())
            image->color = bLocked ? glm::vec4(0.5f, 0.5f, 0.5f, 1.0f) : vStartColor;
        if (engine::Node* lock = button->Find("Img_Lock")) lock->SetActive(bLocked);
    }
    if (engine::Node* lock = UIObj("Img_Lock")) lock->SetActive(bLocked);
}

void UIMain_Map::Hiding() {
    UIBase::Hiding();
    SetCameraControl(true);
    // The bob loops without end, so it has to be stopped by hand.
    markerBob.Kill();
}

void UIMain_Map::OnSelectionChanged(int index) {
    nSelectMap = index;
    // An arrow shows only where there is a chapter to turn to.
    if (engine::Node* left = UIObj("Btn_Left")) left->SetActive(index > 0);
    if (engine::Node* right = UIObj("Btn_Right")) right->SetActive(index + 1 < static_cast<int>(listArea.size()));
    if (index < 0 || index >= static_cast<int>(listArea.size())) return;
    SetText(CurSelectedMap, MapLevels::AreaHeader(*listArea[static_cast<size_t>(index)]));
}

void UIMain_Map::OnBtnClick(const std::string& name, engine::Node*) {
    // Start and sweep match by the beginning of the name, so "Btn_Start2" would count as well; the
    // arrows need the exact name.
    if (name.rfind("Btn_Start", 0) == 0)
        Challenge();
    else if (name.rfind("Btn_Sweep", 0) == 0)
        Sweep();
    else if (name == "Btn_Left" || name == "Btn_Right")
        if (ScrollPageTool* tool = scrollPageTool.Get())
            tool->ScrollToPage(tool->CurrentPage() + (name == "Btn_Left" ? -1 : 1), true);
}

// Looks the level up again instead of using SelectLevel, and selects it in the record even if the
// lock then stops the press.
void UIMain_Map::Challenge() {
    PlayerInfo& data = PlayerData::Instance().Data();
    const SceneLevelInfo* level = MapLevels::NewestUnlocked(data);
    if (!level) return;
    data.nCurSelectLevel = level->nId;
    if (MapLevels::IsLocked(*level)) return;
    MessageCenter::SendMessage(MessageType::Main_Battle);
    // The start check may refuse a level it cannot build; the map then stays open.
    if (CHelper::GetGameState() == EM_StateID::Main) return;
    // Counted after the state check, so a refused start is not reported as a battle.
    DataStatistical::Instance()->SendCustomEvent(EM_DataType::Battle);
    CloseUIForm();
}

// The dialog has nothing to pay without a cleared level, so a tip shows instead. The map stays
// open beneath the dialog, which closes it by name after a sweep.
void UIMain_Map::Sweep() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (MapLevels::LastCleared(PlayerData::Instance().Data()))
        ui->ShowUI(UIName::UILevel_Sweep);
    else
        ui->ShowHudCommonTip(texts::Get(tx::Sweep_Locked), glm::vec2(0.0f), kTipSeconds);
}

void UIMain_Map::OnBtnClickMask() {
    if (UIManager* ui = UIManager::Instance()) ui->ShowUI(UIName::UIMain_View);
}

// The mask's handler just shows the main view, so the close is done here.
bool UIMain_Map::OnBackKey() {
    OnBtnClickMask();
    CloseUIForm();
    return true;
}

}  // namespace game
