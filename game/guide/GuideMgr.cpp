/*
 * Leads the player through the guide table's rows, with nCurIndex as the place reached. In Check,
 * LateUpdate waits for the group's conditions and a clear screen, then RegisterEvent arms the
 * row's control and the state becomes Guide. A tap or a timeout there ends in
 * RegisterGuideListening, which clears the step and calls Advance. The next row is then armed at
 * once or waits as a new group, depending on nNextStepId. While another form is in the way, a
 * detour points at its close button. Finish ends the flow and writes that to the player's data.
 */
#include "game/guide/GuideMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/FightState.h"
#include "game/core/KeyValueUpdate.h"
#include "game/core/MessageType.h"
#include "game/player/PlayerData.h"
#include "game/tables/CTBLInfo.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/UIManager.h"
#include "game/tables/GameText.h"

namespace game {
namespace {

std::string RowName(const GuideInfo& row) {
    return "guide row " + std::to_string(row.nId) + " (Config/System/Guide line " + std::to_string(row.nLine) + ")";
}

}  // namespace

void GuideMgr::Init() {
    if (bInited_) return;
    InitWithRows(LoadGuideTable(CTBLInfo::Instance()));
}

void GuideMgr::InitWithRows(std::vector<GuideInfo> rows) {
    if (bInited_) return;
    bInited_ = true;
    listGuideInfo = std::move(rows);
    dicGuideInfo.clear();
    // If an id occurs twice, emplace keeps the first row.
    for (size_t i = 0; i < listGuideInfo.size(); ++i) dicGuideInfo.emplace(listGuideInfo[i].nId, i);
    battleListeners_.Add(MessageType::Level_Settlement, this, &GuideMgr::ReceiveBattleResults);
    battleListeners_.Add(MessageType::Level_ExitFight, this, &GuideMgr::ReceiveBattleExit);
    const PlayerInfo& p = PlayerData::Instance().Data();
    bIsFinish = p.bGuideFinish;
    nCurIndex = p.nGuideStepIndex;
    listCurCondition.clear();
    if (bIsFinish) return;
    // A table emptied or shortened by an update leaves nothing to resume: the tutorial is over
    // rather than pointing past its end.
    if (nCurIndex < 0 || nCurIndex >= static_cast<int>(listGuideInfo.size())) {
        engine::Log::Info("新手引导：步骤 " + std::to_string(nCurIndex) + " 超出引导表（" +
                          std::to_string(listGuideInfo.size()) + " 行），引导结束");
        // Brings the index into 0 to the row count before Finish stores it: with 8 rows, 12
        // becomes 8 and -1 becomes 0.
        nCurIndex = std::max(0, std::min(nCurIndex, static_cast<int>(listGuideInfo.size())));
        Finish();
        return;
    }
    // A resumed game starts from the saved row's own condition text, even if that row lies inside
    // a group.
    SetCurCondition();
    em_State = EM_State::Check;
}

void GuideMgr::SaveGuideData() {
    PlayerInfo& p = PlayerData::Instance().Data();
    p.bGuideFinish = bIsFinish;
    p.nGuideStepIndex = nCurIndex;
}

void GuideMgr::ReceiveBattleResults(const KeyValueUpdate* kv) {
    // The message carries a pointer to a FightState pointer, so both levels can be null.
    FightState* const* fight = kv ? kv->ValueAs<FightState*>() : nullptr;
    if (!fight || !*fight) return;
    const int result = static_cast<int>((*fight)->GameResult());
    // Results outside 1 to 3 leave the last one standing.
    if (result >= 1 && result <= 3) nBattleResults = result;
}

// Back to 0, a value no battle result takes, so "Battle:1" stops holding once the fight is left.
void GuideMgr::ReceiveBattleExit(const KeyValueUpdate*) { nBattleResults = 0; }

// Null when the index is outside the table. The pointer looks into listGuideInfo, which is filled
// once, at Init.
const GuideInfo* GuideMgr::CurGuideInfo() const {
    if (nCurIndex < 0 || nCurIndex >= static_cast<int>(listGuideInfo.size())) return nullptr;
    return &listGuideInfo[static_cast<size_t>(nCurIndex)];
}

void GuideMgr::SetCurCondition() {
    // Each group has its own conditions: kept from earlier groups, "Battle:1" would stop every
    // later group once the player left that battle.
    listCurCondition.clear();
    const GuideInfo* row = CurGuideInfo();
    if (!row) return;
    std::string malformed;
    listCurCondition = ParseGuideConditions(row->strCondition, &malformed);
    if (!malformed.empty())
        engine::Log::Warning(RowName(*row) + ": condition " + malformed +
                             " is not name:number; the group does not wait for it");
}

// All conditions must hold, and an empty list does. "Level:3" is a threshold, met at unlock level
// 3 and above; "Battle:1" is an exact match with the latest result. An unknown name blocks its
// group.
bool GuideMgr::ConditionsHold() const {
    const int unlock = PlayerData::Instance().Data().nRoleUnlockLevel;
    for (const Condition& c : listCurCondition) {
        if (c.strName == "Level") {
            if (unlock < c.nValue) return false;
        } else if (c.strName == "Battle") {
            if (nBattleResults != c.nValue) return false;
        } else {
            return false;
        }
    }
    return true;
}

bool GuideMgr::ScreenReady(const GuideInfo& row) const {
    UIManager* ui = UIManager::InstanceIfExists();
    if (!ui || !ui->CheckViewIsShowByName(row.strFormName)) return false;
    // No dialog over the step; the step's own form may be one (the settlement is).
    for (const std::string& name : ui->ShownFormNames()) {
        if (name == row.strFormName) continue;
        UIBase* form = ui->GetCurShowUIObjByName(name);
        if (form && form->CurUIType().UI_PositionType == UIPositionType::PopUp) return false;
    }
    return true;
}

engine::Node* GuideMgr::FindTarget(const GuideInfo& row) const {
    UIManager* ui = UIManager::InstanceIfExists();
    UIBase* form = ui ? ui->GetCurShowUIObjByName(row.strFormName) : nullptr;
    if (!form || !form->GetNode()->ActiveInHierarchy() || row.strObjectPath.empty()) return nullptr;
    engine::Node* n = form->GetNode()->Find(row.strObjectPath);
    // A hidden control cannot be tapped: pointing at it would trap the player behind the mask.
    // Nor can the spotlight frame a control without an image: it would have no hole.
    return n && n->ActiveInHierarchy() && !n->IsDestroyPending() && n->GetComponent<engine::ui::Image>() ? n : nullptr;
}

bool GuideMgr::RegisterEvent() {
    const GuideInfo* row = CurGuideInfo();
    if (!row) return false;
    engine::Node* target = FindTarget(*row);
    if (!target) {
        // WaitForTarget calls this every frame while the control is missing; testing for zero time
        // logs the start of the wait and not each frame of it.
        if (fTargetMissing_ == 0.0f) engine::Log::Error("strGameObjectPath is Error!  " + row->strObjectPath);
        return false;
    }
    // The listeners live on the control and may outlast this manager, so they hold it weakly and
    // do nothing once it is gone.
    engine::Weak<GuideMgr> self(this);
    clickHandlerId_ = EventTriggerListener::GetListener(target)->onPointerClick.Add([self](engine::Node* n) {
        if (GuideMgr* g = self.Get()) g->RegisterGuideListening(n);
    });
    // A button whose own action closes its form goes inactive before the pointer listener behind
    // it hears the click; its own listeners all run, so the step learns of the tap from there too.
    if (auto* button = target->GetComponent<engine::ui::Button>()) {
        engine::Weak<engine::Node> weakTarget(target);
        buttonHandlerId_ = button->AddListener([self, weakTarget] {
            if (GuideMgr* g = self.Get()) g->RegisterGuideListening(weakTarget.Get());
        });
    }
    curGuideObj_ = target;
    // Remembered so that the tap which ended the previous step cannot end this one in the same
    // frame.
    nArmedFrame_ = engine::Time::FrameCount();
    fInterval = kStepSeconds;
    em_State = EM_State::Guide;
    bArmPending_ = false;
    fTargetMissing_ = 0.0f;
    // The result is not needed: if no mask can be made, the step still ends by its listeners or by
    // the timeout.
    view_.Show(target);
    if (row->bShowTip) view_.ShowTip(texts::Pick(row->strTipContent, row->strTipContentEn), row->nTipDir, row->vTipPos);
    return true;
}

void GuideMgr::WaitForTarget() {
    if (RegisterEvent()) return;
    // Unscaled time keeps the wait running while game time is slowed or stopped.
    fTargetMissing_ += engine::Time::UnscaledDeltaTime();
    if (fTargetMissing_ < kMissingTargetSeconds) return;
    const GuideInfo* row = CurGuideInfo();
    if (row)
        engine::Log::Error(RowName(*row) + ": control \"" + row->strFormName + "/" + row->strObjectPath +
                           "\" not found for " + std::to_string(static_cast<int>(kMissingTargetSeconds)) +
                           " s; the step is skipped");
    fTargetMissing_ = 0.0f;
    // Skipping the row keeps a control that does not turn up from stopping the tutorial for good.
    Advance();
}

void GuideMgr::LateUpdate() {
    if (bIsFinish) return;
    if (em_State == EM_State::Check) {
        // The row follows on from a step already under way, or its control was lost, so conditions
        // and screen are not tested again.
        if (bArmPending_) {
            WaitForTarget();
            return;
        }
        const GuideInfo* row = CurGuideInfo();
        if (!row || !ConditionsHold()) {
            // A detour makes sense only while the group is due; otherwise the arrow would urge the
            // player to close a form for no reason.
            EndDetour();
            return;
        }
        if (!ScreenReady(*row)) {
            Detour(*row);
            return;
        }
        EndDetour();
        WaitForTarget();
        return;
    }
    if (em_State != EM_State::Guide) return;
    engine::Node* target = curGuideObj_.Get();
    if (!target || !target->ActiveInHierarchy() || target->IsDestroyPending()) {
        // The control went away under the mask (its list rebuilt, its form closed): look for it
        // again rather than leave a mask with no hole.
        view_.Hide();
        // The listeners come off the old control before a new one is looked for. With bArmPending_
        // set, the search goes straight to WaitForTarget and its time limit.
        RemoveClickHandler();
        em_State = EM_State::Check;
        bArmPending_ = true;
        return;
    }
    view_.Follow();
    fInterval -= engine::Time::DeltaTime();
    // Running out of time counts as a tap and moves the tutorial on.
    if (fInterval <= 0.0f) RegisterGuideListening(target);
}

void GuideMgr::Detour(const GuideInfo& row) {
    std::string path;
    engine::Node* close = BlockingClose(row, &path);
    // The arrow already points at this button, so it just follows; starting over would set up the
    // mask again every frame.
    if (close && close == detour_.Get()) {
        view_.Follow();
        return;
    }
    EndDetour();
    // If the arrow cannot be shown, detour_ stays empty and the next frame tries again.
    if (!close || !view_.Point(close)) return;
    detour_ = close;
    detourPath_ = path;
}

// Returns the close button of the form in the way and writes its path. Null, with the path
// untouched, means nothing blocks or the blocking form has no usable button.
engine::Node* GuideMgr::BlockingClose(const GuideInfo& row, std::string* path) const {
    UIManager* ui = UIManager::InstanceIfExists();
    if (!ui) return nullptr;
    // What blocks the way: the newest dialog over the form, else (the form not open) the newest
    // screen over the field.
    UIBase* blocker = nullptr;
    const std::vector<std::string> shown = ui->ShownFormNames();
    // Walks from the back of the list, where the newest form is, and passes over the step's own
    // form, which may itself be a dialog.
    for (auto it = shown.rbegin(); it != shown.rend() && !blocker; ++it) {
        UIBase* form = *it == row.strFormName ? nullptr : ui->GetCurShowUIObjByName(*it);
        if (form && form->CurUIType().UI_PositionType == UIPositionType::PopUp) blocker = form;
    }
    if (!blocker && !ui->CheckViewIsShowByName(row.strFormName))
        for (auto it = shown.rbegin(); it != shown.rend() && !blocker; ++it)
            if (UIBase* form = ui->GetCurShowUIObjByName(*it); form && form->CurUIType().bCoversField) blocker = form;
    if (!blocker || !blocker->GetNode()->ActiveInHierarchy()) return nullptr;
    // Btn_Close_Ok is tried first; Btn_Close is used when that one is absent, hidden, being
    // destroyed or without an image.
    for (const char* name : {"Btn_Close_Ok", "Btn_Close"}) {
        engine::Node* close = blocker->UIObj(name);
        if (!close || !close->ActiveInHierarchy() || close->IsDestroyPending() ||
            !close->GetComponent<engine::ui::Image>())
            continue;
        *path = blocker->GetUIName() + "/" + name;
        return close;
    }
    return nullptr;
}

void GuideMgr::EndDetour() {
    // Both are tested because a closed dialog takes its button along: detour_ is then empty, but
    // the path still tells that an arrow has to be hidden. With neither set, the mask is left
    // alone.
    if (!detour_ && detourPath_.empty()) return;
    detour_.Reset();
    detourPath_.clear();
    view_.Hide();
}

void GuideMgr::RegisterGuideListening(engine::Node*) {
    // One tap reaches both listeners; a step chained on in answer to it is not ended by it too.
    if (em_State != EM_State::Guide || engine::Time::FrameCount() == nArmedFrame_) return;
    view_.Hide();
    // Must come before Advance, which may arm the next control and store its handler ids in the
    // same fields.
    RemoveClickHandler();
    Advance();
}

void GuideMgr::Advance() {
    const GuideInfo* row = CurGuideInfo();
    // On the last row the index stays put: with 8 rows and index 7 the tutorial finishes with 7
    // stored.
    if (!row || nCurIndex + 1 >= static_cast<int>(listGuideInfo.size())) {
        Finish();
        return;
    }
    // Tested only for zero. The flow goes to the following row in the table whatever id stands
    // here.
    const int next = row->nNextStepId;
    ++nCurIndex;
    em_State = EM_State::Check;
    // Gives the next row its own full wait for a missing control.
    fTargetMissing_ = 0.0f;
    if (next != 0) {
        bArmPending_ = true;
        WaitForTarget();
    } else {
        bArmPending_ = false;
        // A new group begins, so its conditions replace the old ones and LateUpdate does the
        // waiting.
        SetCurCondition();
    }
}

// Clears up whatever is on screen, detour or step, so it can be called from any state. With
// bIsFinish set, LateUpdate does nothing more.
void GuideMgr::Finish() {
    EndDetour();
    view_.Hide();
    RemoveClickHandler();
    bIsFinish = true;
    bArmPending_ = false;
    em_State = EM_State::None;
    PlayerInfo& p = PlayerData::Instance().Data();
    p.bGuideFinish = true;
    p.nGuideStepIndex = nCurIndex;
}

void GuideMgr::RemoveClickHandler() {
    // A control that has been destroyed needs no unhooking; then only the stored ids and the
    // handle are cleared.
    if (engine::Node* target = curGuideObj_.Get()) {
        if (auto* listener = target->GetComponent<EventTriggerListener>())
            listener->onPointerClick.Remove(clickHandlerId_);
        if (auto* button = target->GetComponent<engine::ui::Button>()) button->RemoveListener(buttonHandlerId_);
    }
    buttonHandlerId_ = 0;
    curGuideObj_.Reset();
    clickHandlerId_ = 0;
}

// The path of the control now pointed at, a detour's close button before the step's own; empty
// while the tutorial is only waiting.
std::string GuideMgr::TargetPath() const {
    if (detour_) return detourPath_;
    const GuideInfo* row = CurGuideInfo();
    if (em_State != EM_State::Guide || !row || !curGuideObj_) return "";
    return row->strFormName + "/" + row->strObjectPath;
}

void GuideMgr::OnDestroy() {
    battleListeners_.Clear();
    // The control may live on after the manager, so its listeners are taken off here.
    RemoveClickHandler();
    view_.Hide();  // the field's gestures must not stay held by a spotlight nobody drives
    Singleton2<GuideMgr>::OnDestroy();
}

}  // namespace game
