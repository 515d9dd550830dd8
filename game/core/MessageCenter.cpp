/*
 * Holds listeners in one map from message name to list, and delivers by calling a copy of the list
 * found. Removing the last listener one by one leaves an empty list behind, so HasEntry stays true
 * while ListenerCount gives 0.
 */
#include "game/core/MessageCenter.h"

#include <algorithm>

namespace game {

std::map<std::string, std::vector<DelMessageDelivery>>& MessageCenter::m_DicMessage() {
    static std::map<std::string, std::vector<DelMessageDelivery>> dic;
    return dic;
}

void MessageCenter::RegisterListener(const std::string& messageType, DelMessageDelivery handel) {
    m_DicMessage()[messageType].push_back(std::move(handel));
}

void MessageCenter::RemoveListener(const std::string& messageType, const DelMessageDelivery& handel) {
    auto& dic = m_DicMessage();
    auto it = dic.find(messageType);
    if (it == dic.end()) return;
    auto& list = it->second;
    for (auto r = list.rbegin(); r != list.rend(); ++r) {
        if (*r == handel) {
            // A reverse iterator's base() lies one element further on, hence the step: for the
            // last of three, r.base() is end() and next(r).base() is index 2.
            list.erase(std::next(r).base());
            return;
        }
    }
}

void MessageCenter::RemoveAllListenerOnType(const std::string& messageType) { m_DicMessage().erase(messageType); }

void MessageCenter::ClearAllListener() { m_DicMessage().clear(); }

void MessageCenter::SendMessage(const std::string& messageType, const KeyValueUpdate* kv) {
    auto& dic = m_DicMessage();
    auto it = dic.find(messageType);
    if (it == dic.end() || it->second.empty()) return;
    // A copy: listeners may change the list (or the dictionary) while this delivery runs.
    const std::vector<DelMessageDelivery> snapshot = it->second;
    // A listener removed by an earlier one still gets this message, so its target must outlive the
    // delivery.
    for (const auto& listener : snapshot) listener(kv);
}

bool MessageCenter::HasEntry(const std::string& messageType) { return m_DicMessage().count(messageType) != 0; }

size_t MessageCenter::ListenerCount(const std::string& messageType) {
    auto it = m_DicMessage().find(messageType);
    return it == m_DicMessage().end() ? 0 : it->second.size();
}

}  // namespace game
