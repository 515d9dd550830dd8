#include "game/core/MessageListeners.h"

namespace game {

void MessageListeners::Add(const std::string& messageType, DelMessageDelivery handler) {
    MessageCenter::RegisterListener(messageType, handler);
    added_.emplace_back(messageType, std::move(handler));
}

void MessageListeners::Clear() {
    // Newest first: MessageCenter removes the newest equal entry, so a pair added twice goes
    // entry by entry in the order it came.
    for (auto it = added_.rbegin(); it != added_.rend(); ++it) MessageCenter::RemoveListener(it->first, it->second);
    added_.clear();
}

}  // namespace game
