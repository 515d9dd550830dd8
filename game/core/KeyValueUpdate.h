#pragma once
// The payload of a bus message: a key (by convention the message name) and a value of any type
// (an int, an enum value, a design record, a component). Receivers cast the value to the type the
// message catalogue gives.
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
