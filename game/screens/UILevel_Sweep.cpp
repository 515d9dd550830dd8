/*
 * Offers the last cleared level's captives and stone without a battle, or that level again as a
 * fight. Shown looks up the level and its enemy role, and the button presses, the advert's answer
 * and the refight work on that level until Hidden clears it. A first sweep is paid on the press
 * itself; later ones go through the advert, whose reward arrives in Watched. Both ways pay through
 * GrantSweep and end in BackToField.
 */
#include "game/screens/UILevel_Sweep.h"

#include "engine/core/Log.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/field/PlayerManager.h"
#include "game/player/CHelperEconomy.h"
#include "game/player/PlayerData.h"
#include "game/screens/FormControls.h"
#include "game/screens/MapLevels.h"
#include "game/screens/RewardGrants.h"
#include "game/tables/CTBLInfo.h"
#include "game/ui/UIManager.h"
#include "game/world/SceneMgr.h"
#include "game/tables/TableTexts.h"
#include "game/tables/TextKeys.h"

namespace game {
namespace {

// The caption moves right of the advert mark when the mark shows.
constexpr float kVideoMarkRoom = 70.0f;

void SetText(const engine::Weak<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

UILevel_Sweep::UILevel_Sweep()
    : UIAdOffer({.ad = EM_AdType::Sweep, .event = EM_DataType::Sweep, .button = "Btn_Reward"}) {}

void UILevel_Sweep::OnInit() {
    UIAdOffer::OnInit();
    FormControls find(GetNode(), "form " + GetUIName());
    Img_Role = find.Get<engine::ui::RawImage>("Role");
    Text_RoleCount = find.FirstBelow<engine::ui::Text>("Role");
    Text_StoneCount = find.FirstBelow<engine::ui::Text>("Stone");
    Text_Level = find.Get<engine::ui::Text>("Text_Level");
    Text_Reward = find.FirstBelow<engine::ui::Text>("Btn_Reward");
    Img_Video = find.Optional("Btn_Reward/Img_Video");
}

void UILevel_Sweep::Shown() {
    AnimationScale(0.2f);
    const PlayerInfo& data = PlayerData::Instance().Data();
    // With no cleared level both pointers stay null: the counts read "x0", the level name is
    // blank, and neither button does anything.
    levelInfo = MapLevels::LastCleared(data);
    roleInfo = levelInfo ? CTBLInfo::Instance().GetRoleInfo(levelInfo->nMonsterLevel) : nullptr;
    if (!levelInfo) engine::Log::Warning("the sweep opened with no cleared level to offer");
    if (roleInfo)
        if (engine::ui::RawImage* image = Img_Role.Get())
            image->texture = PlayerManager::Instance().CreateUISingleRole(*roleInfo, false);
    SetText(Text_RoleCount, "x" + std::to_string(levelInfo ? levelInfo->nMonsterNum : 0));
    SetText(Text_StoneCount, "x" + std::to_string(levelInfo ? levelInfo->nStoneNum : 0));
    SetText(Text_Level, levelInfo ? texts::Format(tx::Sweep_Level, {LevelName(*levelInfo)}) : std::string());
    // The first sweep is a gift; the button says so and shows no advert mark.
    SetText(Text_Reward, texts::Get(data.bFirstFreeSweep ? tx::Map_Sweep : tx::Sweep_Free));
    // The flag turns true once the gift is used, so true means an advert is due: the mark shows
    // and the caption's first offset is 70. Before that the mark is hidden and the offset is 0.
    if (engine::Node* video = Img_Video.Get()) video->SetActive(data.bFirstFreeSweep);
    if (engine::ui::Text* caption = Text_Reward.Get())
        if (auto* rect = caption->GetNode()->GetComponent<engine::ui::RectTransform>())
            rect->SetOffsets(glm::vec2(data.bFirstFreeSweep ? kVideoMarkRoom : 0.0f, 0.0f), glm::vec2(0.0f));
}

void UILevel_Sweep::Hidden() {
    PlayerManager::Instance().RemoveUISingleRole();
    if (engine::ui::RawImage* image = Img_Role.Get()) image->texture = engine::RenderTexture{};
    levelInfo = nullptr;
    roleInfo = nullptr;
}

void UILevel_Sweep::OnBtnClick(const std::string& name, engine::Node*) {
    if (name == "Btn_Reward") {
        if (!levelInfo) return;
        PlayerInfo& data = PlayerData::Instance().Data();
        if (!data.bFirstFreeSweep) {
            // Set ahead of GrantSweep, whose stone payment saves the record; set later, the gift
            // would still count as unused in that save. Paying also comes before the close,
            // because Hidden clears levelInfo.
            data.bFirstFreeSweep = true;
            GrantSweep();
            CloseUIForm();
            BackToField();
        } else {
            // Stays open until the advert answers.
            WatchAdvert();
        }
    } else if (name == "Btn_Start") {
        Refight();
    }
}

void UILevel_Sweep::Watched() {
    if (!levelInfo) return;
    GrantSweep();
    BackToField();
}

// Reads levelInfo without a test, so a caller must check it first, as both do. The message goes
// out last, when captives and stone are already paid.
void UILevel_Sweep::GrantSweep() {
    PlayerData& player = PlayerData::Instance();
    player.AddNewCapture(levelInfo->nMonsterLevel, levelInfo->nMonsterNum);
    // Paying the stone saves the record, captives and the used free sweep with it.
    RewardGrants::Stone(levelInfo->nStoneNum);
    MessageCenter::SendMessage(MessageType::Main_Map_Sweep);
}

void UILevel_Sweep::BackToField() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->CloseOrReturnUI(UIName::UIMain_Map);
    ui->ShowUI(UIName::UIMain_View);
}

// The level goes into the record before the scene check and the battle message. The game state is
// read straight after SendMessage, so this relies on the battle starting before that call returns.
void UILevel_Sweep::Refight() {
    if (!levelInfo) return;
    PlayerData::Instance().Data().nCurSelectLevel = levelInfo->nId;
    SceneMgr::Instance().CheckUpdateScene();
    MessageCenter::SendMessage(MessageType::Main_Battle);
    // A battle the start check refused leaves the player where they were, not on a bare field.
    if (CHelper::GetGameState() == EM_StateID::Main) return;
    if (UIManager* ui = UIManager::Instance()) ui->CloseOrReturnUI(UIName::UIMain_Map);
    CloseUIForm();
}

}  // namespace game
