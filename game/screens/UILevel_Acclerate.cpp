/*
 * Binds the shared advert offer to the battle acceleration fields of the player record: the
 * constructor fixes the advert, texts and button, and the overrides supply the time left, the
 * advert count and the progress marks. Watched changes the record before saving it and posts its
 * message last, so a listener that reads the time left finds the new period already in place.
 */
#include "game/screens/UILevel_Acclerate.h"

#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/player/PlayerData.h"
#include "game/player/WallTimer.h"
#include "game/screens/RewardGrants.h"
#include "game/tables/Constants.h"

namespace game {

UILevel_Acclerate::UILevel_Acclerate()
    : UIAccOffer({.ad = EM_AdType::BattleAcc,
                  .event = EM_DataType::AttackAcc,
                  .showType = UIShowType::Normal,
                  .content = &Constants::Ad_BattleSpeedUpText1,
                  .tip = &Constants::Ad_BattleSpeedUpText2,
                  .button = "Btn_Acclerate",
                  .repeats = true},
                 "Text_Reward") {}

void UILevel_Acclerate::Shown() {
    AnimationScale(0.2f);
    UIAccOffer::Shown();
}

int UILevel_Acclerate::Remaining() const {
    PlayerInfo& data = PlayerData::Instance().Data();
    return WallTimer::Left(data.nAccAttackTimeSec, data.timeAccAttack);
}

int UILevel_Acclerate::AdvertCount() const { return PlayerData::Instance().Data().nAccAttackCount; }

void UILevel_Acclerate::Watched() {
    PlayerInfo& data = PlayerData::Instance().Data();
    // A period that ran out counts as over even when nobody cleared it: the advert starts a new
    // one rather than topping up a spent one.
    WallTimer::Grant(data.nAccAttackTimeSec, data.timeAccAttack, Constants::Ad_BattleSpeedUpTime);
    AccOffer::CountAdvert(data.nAccAttackCount, [this](int n) { DrawRow(n); });
    RewardGrants::Save();
    WriteTime();
    StartRefresh();
    MessageCenter::SendMessage(MessageType::Level_Acclerate_Start);
}

// Marks with an index below `lit` are shown and the rest hidden: 2 shows indices 0 and 1, and 0
// clears the row.
void UILevel_Acclerate::DrawRow(int lit) {
    for (size_t i = 0; i < tranProgress.size(); ++i)
        if (engine::Node* mark = tranProgress[i].Get()) mark->SetActive(static_cast<int>(i) < lit);
}

}  // namespace game
