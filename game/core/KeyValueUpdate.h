#pragma once
// The payload of a bus message: a key and a value of any type (an int, an enum value, a design
// record, a component pointer). The key is the message name, except for "Level_Update_Wave",
// whose key is the wave text to show. Receivers read the value with ValueAs<T>, T being what the
// sender put in (the sender's comment says which); any other T reads null.
#include <any>
#include <string>

namespace game {

class KeyValueUpdate {
public:
    KeyValueUpdate(std::string key, std::any value) : m_Key(std::move(key)), m_Value(std::move(value)) {}

    const std::string& GetKey() const { return m_Key; }
    const std::any& GetValue() const { return m_Value; }
    // The value as T, or null when it holds another type.
    template <class T>
    const T* ValueAs() const {
        return std::any_cast<T>(&m_Value);
    }

private:
    std::string m_Key;
    std::any m_Value;
};

}  // namespace game
