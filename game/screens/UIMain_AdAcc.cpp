/*
 * Turns each watched advert into more acceleration time and one more step in the row of progress
 * marks. The base class runs the dialog and asks this class for the remaining seconds, the advert
 * count and the drawing of the row. Both values live in the player's record, so nothing is kept
 * here.
 */
#include "game/screens/UIMain_AdAcc.h"

#include "engine/ui/Image.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/player/PlayerData.h"
#include "game/player/WallTimer.h"
#include "game/screens/MergeAccClock.h"
#include "game/screens/RewardGrants.h"
#include "game/tables/Constants.h"

namespace game {
namespace {
const glm::vec4 kLit{1.0f, 0.83f, 0.30f, 1.0f};
const glm::vec4 kDark{0.23f, 0.28f, 0.44f, 1.0f};
}  // namespace

UIMain_AdAcc::UIMain_AdAcc()
    : UIAccOffer({.ad = EM_AdType::ComposeAcc,
                  .event = EM_DataType::ComposeAcc,
                  .content = &Constants::Ad_IdleSpeedUpText1,
                  .tip = &Constants::Ad_IdleSpeedUpText2,
                  .repeats = true},
                 "Text_Stone") {}

int UIMain_AdAcc::Remaining() const { return MergeAccClock::Remaining(PlayerData::Instance().Data()); }

int UIMain_AdAcc::AdvertCount() const { return PlayerData::Instance().Data().nAccComposeCount; }

void UIMain_AdAcc::Watched() {
    PlayerInfo& data = PlayerData::Instance().Data();
    WallTimer::Grant(data.nAccComposeTimeSec, data.timeAccCompose, Constants::Ad_IdleSpeedUpTime);
    AccOffer::CountAdvert(data.nAccComposeCount, [this](int n) { DrawRow(n); });
    MessageCenter::SendMessage(MessageType::Main_TimeCompose_Change);
    WriteTime();
    StartRefresh();
    // Saved last, once the new time has been granted and the advert counted.
    RewardGrants::Save();
}

// Marks below `lit` are bright, the rest dark: with five marks and lit = 2, indexes 0 and 1 are
// lit. Zero darkens the whole row.
void UIMain_AdAcc::DrawRow(int lit) {
    for (size_t i = 0; i < tranProgress.size(); ++i)
        if (engine::Node* mark = tranProgress[i].Get())
            if (auto* image = mark->GetComponent<engine::ui::Image>())
                image->color = static_cast<int>(i) < lit ? kLit : kDark;
}

}  // namespace game
