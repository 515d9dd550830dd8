#pragma once
// The tutorial: leads a new player through the first actions, one control at a time, with the
// spotlight mask over the control, an arrow and an optional tip. Steps are the guide table's rows
// in order; a row with NextStepId 0 ends a group, and the next group waits for its conditions
// (the highest role level, the result of the battle just fought) and for its form to be open with
// no dialog over it. A step ends when its control is tapped (the tap also does what the control
// does) or after 10 s of game time. Progress (finished, row index) lives in the player profile.
// A component singleton; the bootstrap starts it a second after the game starts while the
// profile says the tutorial is unfinished. Its per-frame work runs in LateUpdate, after every
// per-frame update.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/core/MessageListeners.h"
#include "game/core/Singleton.h"
#include "game/guide/GuideInfo.h"
#include "game/guide/GuideMaskView.h"

namespace game {

class KeyValueUpdate;

class GuideMgr : public Singleton2<GuideMgr> {
public:
    enum class EM_State { None = 0, Check = 1, Guide = 2 };
    using Condition = GuideCondition;

    static constexpr float kStepSeconds = 10.0f;           // an untouched step ends by itself (game time)
    static constexpr float kMissingTargetSeconds = 10.0f;  // a step whose control never appears is skipped (real time)

    // Loads the table, listens to the battle's end and resumes at the saved row.
    void Init();
    // Init with the given rows in place of the table's (tests, tools).
    void InitWithRows(std::vector<GuideInfo> rows);
    // A step is shown: the main view holds back its own pop-ups meanwhile.
    bool IsGuiding() const { return em_State == EM_State::Guide; }
    // Copies the progress into the profile (before it is saved).
    void SaveGuideData();
    void ReceiveBattleResults(const KeyValueUpdate* kv);
    void ReceiveBattleExit(const KeyValueUpdate* kv);

    void LateUpdate() override;

    // --- read-only views (dump-state, tests)
    EM_State State() const { return em_State; }
    bool IsFinish() const { return bIsFinish; }
    int CurIndex() const { return nCurIndex; }
    // The shown step's control as a runner tap path, "FORM/PATH"; empty outside a step.
    std::string TargetPath() const;
    engine::Node* CurGuideObj() const { return curGuideObj_.Get(); }
    const std::vector<GuideInfo>& Rows() const { return listGuideInfo; }
    const std::vector<Condition>& CurConditions() const { return listCurCondition; }
    int BattleResults() const { return nBattleResults; }
    float Interval() const { return fInterval; }
    const GuideMaskView& View() const { return view_; }

protected:
    void OnDestroy() override;

private:
    const GuideInfo* CurGuideInfo() const;
    void SetCurCondition();
    bool ConditionsHold() const;
    bool ScreenReady(const GuideInfo& row) const;
    // The row's control when its form is open and the control is active; else null.
    engine::Node* FindTarget(const GuideInfo& row) const;
    // Shows the step at the current row if its control is there; false while it is not.
    bool RegisterEvent();
    // Waiting for the control of an armed row; skips the row once it has been missing too long.
    void WaitForTarget();
    // The group's conditions hold but a dialog (a level-up card) stands over its form, or a
    // screen covers the field the form lies on: the spotlight points at that dialog's or
    // screen's close, so a player who only follows the arrow is never left waiting. No row is
    // used up; the group's own step shows once the way is clear.
    void Detour(const GuideInfo& row);
    void EndDetour();
    // That close control and its tap path, or null when nothing blocks or it has no close.
    engine::Node* BlockingClose(const GuideInfo& row, std::string* path) const;
    // Ends the shown step (a tap or the timer) and moves on.
    void RegisterGuideListening(engine::Node* target);
    void Advance();
    void Finish();
    void RemoveClickHandler();

    std::vector<GuideInfo> listGuideInfo;  // every row in file order (the step order)
    std::map<int, size_t> dicGuideInfo;    // row id -> index in listGuideInfo
    EM_State em_State = EM_State::None;
    bool bIsFinish = false;
    int nCurIndex = 0;
    std::vector<Condition> listCurCondition;  // the current group's conditions only
    int nBattleResults = 0;                   // result of the battle just fought, 0 outside a settlement
    float fInterval = 0.0f;                   // game seconds left of the shown step
    bool bArmPending_ = false;                // a chained row waits for its control (no condition or screen check)
    float fTargetMissing_ = 0.0f;             // real seconds the current row's control has been missing
    bool bInited_ = false;
    MessageListeners battleListeners_;  // the battle's end, from InitWithRows on

    GuideMaskView view_;
    engine::Weak<engine::Node> curGuideObj_;  // CurGuideObj
    int clickHandlerId_ = 0;                  // on the target's EventTriggerListener
    int buttonHandlerId_ = 0;                 // on the target's Button, if it has one
    long nArmedFrame_ = -1;                   // the frame the shown step was armed in
    engine::Weak<engine::Node> detour_;       // the close the spotlight points at meanwhile
    std::string detourPath_;                  // its tap path, "FORM/PATH"
};

}  // namespace game
