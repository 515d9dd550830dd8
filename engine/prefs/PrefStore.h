#pragma once
// The persistent key-value preference store: texts and ints by key. The game keeps its whole save
// record here. Prefs::Get() is the store the game uses; the application installs the SQLite store,
// tests an in-memory one.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class PrefStore {
public:
    virtual ~PrefStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    // Each write is durable when it returns (one transaction); false when it failed (logged).
    virtual bool SetString(const std::string& key, const std::string& value) = 0;
    // Several keys in one transaction: all are written or none.
    virtual bool SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) = 0;
    virtual bool DeleteKey(const std::string& key) = 0;
    virtual bool DeleteAll() = 0;
    virtual std::vector<std::string> Keys() const = 0;

    int GetInt(const std::string& key, int fallback = 0) const;
    bool SetInt(const std::string& key, int value) { return SetString(key, std::to_string(value)); }
};

class Prefs {
public:
    // The store in use; an in-memory one until the application installs another.
    static PrefStore& Get();
    static void Install(std::unique_ptr<PrefStore> store);
};

}  // namespace engine
