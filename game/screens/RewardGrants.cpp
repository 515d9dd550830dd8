/*
 * Pays gold or stone into the player's profile, signals the collect effect and saves the record.
 */
#include "game/screens/RewardGrants.h"

#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/player/PlayerData.h"

namespace game::RewardGrants {

void Gold(const mpz_class& amount) {
    PlayerData& player = PlayerData::Instance();
    player.SetGold(player.Gold() + amount);
    MessageCenter::SendMessage(MessageType::Effect_UI_Gold);
    // Must follow SetGold, or the record would be written without this amount.
    Save();
}

void Stone(int amount, bool quiet) {
    PlayerData& player = PlayerData::Instance();
    player.AddStone(amount);
    if (!quiet) MessageCenter::SendMessage(MessageType::Effect_UI_Stone);
    Save();
}

void Save() { PlayerData::Instance().SavePlayerData(); }

}  // namespace game::RewardGrants
