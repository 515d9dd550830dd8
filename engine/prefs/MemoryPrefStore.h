#pragma once
// A preference store that lives in memory only: for tests.
#include <map>

#include "engine/prefs/PrefStore.h"

namespace engine {

class MemoryPrefStore : public PrefStore {
public:
    bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
    PrefRead Read(const std::string& key) const override;
    bool SetString(const std::string& key, const std::string& value) override;
    bool SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) override;
    bool DeleteKey(const std::string& key) override;
    bool DeleteAll() override;
    std::vector<std::string> Keys() const override;

    // Makes every later write fail, as a full disk would: for tests of the save path.
    void SetFailWrites(bool fail) { failWrites_ = fail; }
    // Makes every later read fail, as a damaged file would.
    void SetFailReads(bool fail) { failReads_ = fail; }

private:
    std::map<std::string, std::string> values_;
    bool failWrites_ = false;
    bool failReads_ = false;
};

}  // namespace engine
