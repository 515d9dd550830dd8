#pragma once
// The world map "Main_Map": a horizontally paged view with one page per area (UIMapItem), the
// unlocked levels' points, the blinking point and bobbing marker of the level to fight next, the
// chapter header of the page in view, and two buttons on fixed levels: "Btn_Start" fights the
// newest unlocked level, "Btn_Sweep" opens the sweep of the last cleared one. Opened from the
// main view's "出征" button in its place; closing it brings the main view back.
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/tables/TableRecords.h"
#include "game/world/BattleOdds.h"
#include "game/ui/UIBase.h"

namespace engine::ui {
class ScrollRect;
class Text;
class Image;
}  // namespace engine::ui

namespace game {

class UIMapItem;
class ScrollPageTool;

class UIMain_Map : public UIBase {
public:
    static constexpr float kMarkerBob = 50.0f;  // canvas units the marker rises
    static constexpr float kMarkerSeconds = 0.5f;
    static constexpr float kTipSeconds = 3.0f;

    void Display() override;
    void Hiding() override;

    // The paging control reports the page in view.
    void OnSelectionChanged(int index);

    // --- read by tests and the state report
    int SelectedPage() const { return nSelectMap; }
    int SelectedLevel() const { return SelectLevel ? SelectLevel->nId : 0; }
    const std::vector<engine::Weak<UIMapItem>>& Pages() const { return listMapItem; }
    ScrollPageTool* PageTool() const { return scrollPageTool.Get(); }
    bool IsLocked() const { return bLocked; }
    // The squad against the selected level, as the odds line shows it.
    const BattleOdds& Odds() const { return odds_; }

protected:
    void OnInit() override;
    void OnBtnClick(const std::string& name, engine::Node* obj) override;
    void OnBtnClickMask() override;
    // Esc: out as the close button goes.
    bool OnBackKey() override;

private:
    void InitMapScroll();
    // Pages as wide as the view, so that one page of scrolling is one page of content.
    void FitPagesToView();
    void PlaceMarker();
    void ShowLock();
    void ShowOdds();
    void Challenge();
    void Sweep();

    // Controls, found once.
    engine::Weak<engine::ui::Text> CurSelectedMap;     // "Text_Name": the chapter header
    engine::Weak<engine::ui::Text> CurSweepLevel;      // first text under "Btn_Sweep"
    engine::Weak<engine::ui::Text> CurChallengeLevel;  // first text under "Btn_Start"
    engine::Weak<engine::Node> tranPoint;              // the marker "Img_Pos"
    engine::Weak<ScrollPageTool> scrollPageTool;
    engine::Weak<engine::ui::ScrollRect> rectMap;
    engine::Weak<engine::Node> tranMapParent;  // the scroll view's "Content"

    std::vector<engine::Weak<UIMapItem>> listMapItem;  // in page order
    std::vector<const AreaInfo*> listArea;             // the area of each page
    int nSelectMap = 0;                                // page in view
    const SceneLevelInfo* SelectLevel = nullptr;       // the level to fight (not saved)
    engine::tween::Tween markerBob;
    BattleOdds odds_;
    engine::Weak<engine::ui::Text> CurOdds;  // "Text_Odds": the odds line above the buttons
    bool bLocked = false;                    // the challenge button shows its lock (not saved)
    glm::vec4 vStartColor{1.0f};             // the challenge button's own colour, back when unlocked
};

}  // namespace game
