#pragma once
// The process-wide message bus. A sender posts a name with an optional payload; every listener
// registered under that name is called at once, in registration order. Delivery works on the
// list as it stood when the send began, so listeners may register or remove listeners (themselves
// included) while a message is delivered. Main thread only.
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/core/KeyValueUpdate.h"

namespace game {

// A listener: a callable plus the identity (target object and method) that RemoveListener
// compares. A null payload means the sender attached none.
class DelMessageDelivery {
public:
    using Fn = std::function<void(const KeyValueUpdate*)>;

    // A member function of an object: equal to another made from the same object and method.
    template <class T>
    DelMessageDelivery(T* target, void (T::*method)(const KeyValueUpdate*))
        : target_(target), fn_([target, method](const KeyValueUpdate* kv) { (target->*method)(kv); }) {
        static_assert(sizeof(method) <= sizeof(methodKey_));
        std::memcpy(methodKey_, &method, sizeof(method));
    }
    // A free callable with an explicit identity (tests, lambdas): equal when target and tag match.
    DelMessageDelivery(const void* target, int tag, Fn fn) : target_(target), fn_(std::move(fn)) {
        std::memcpy(methodKey_, &tag, sizeof(tag));
    }

    void operator()(const KeyValueUpdate* kv) const { fn_(kv); }
    friend bool operator==(const DelMessageDelivery& a, const DelMessageDelivery& b) {
        return a.target_ == b.target_ && std::memcmp(a.methodKey_, b.methodKey_, sizeof(a.methodKey_)) == 0;
    }

private:
    const void* target_;
    unsigned char methodKey_[2 * sizeof(void*)] = {};
    Fn fn_;
};

class MessageCenter {
public:
    static void RegisterListener(const std::string& messageType, DelMessageDelivery handel);
    static void RemoveListener(const std::string& messageType, const DelMessageDelivery& handel);
    static void RemoveAllListenerOnType(const std::string& messageType);
    static void ClearAllListener();
    static void SendMessage(const std::string& messageType, const KeyValueUpdate* kv = nullptr);
    static void SendMessage(const std::string& messageType, const KeyValueUpdate& kv) { SendMessage(messageType, &kv); }

    // For tests and diagnostics: whether the name has an entry, and how many listeners it holds.
    static bool HasEntry(const std::string& messageType);
    static size_t ListenerCount(const std::string& messageType);

private:
    static std::map<std::string, std::vector<DelMessageDelivery>>& m_DicMessage();
};

}  // namespace game
