#pragma once
// The bus subscriptions one owner (a form, a shop entry) makes and drops together. Each listener
// is written once, where it is added; Clear() removes exactly the pairs this set added, so a
// handler of the same object registered elsewhere stays. The set clears itself when destroyed,
// so its owner cannot leave a listener behind that points at it. Main thread only.
#include <string>
#include <utility>
#include <vector>

#include "game/core/MessageCenter.h"

namespace game {

class MessageListeners {
public:
    MessageListeners() = default;
    MessageListeners(const MessageListeners&) = delete;
    MessageListeners& operator=(const MessageListeners&) = delete;
    ~MessageListeners() { Clear(); }

    // Registers `method` of `target` for `messageType`, and remembers the pair for Clear().
    template <class T>
    void Add(const std::string& messageType, T* target, void (T::*method)(const KeyValueUpdate*)) {
        Add(messageType, DelMessageDelivery(target, method));
    }
    void Add(const std::string& messageType, DelMessageDelivery handler);
    // Removes every pair added since the last Clear, as often as it was added. Safe to call
    // again, and while a message is being delivered.
    void Clear();
    bool Empty() const { return added_.empty(); }

private:
    std::vector<std::pair<std::string, DelMessageDelivery>> added_;
};

}  // namespace game
