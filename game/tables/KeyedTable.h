#pragma once
// The rows of one design table in table order, with a look-up by key. Screens enumerate some
// tables (weapons, areas) and expect table order, which a plain map would lose.
#include <unordered_map>
#include <vector>

namespace game {

template <class Key, class Record>
class KeyedTable {
public:
    // Adds a row; false (and nothing added) when the key is already taken.
    bool Add(const Key& key, Record record) {
        if (index_.count(key)) return false;
        index_.emplace(key, rows_.size());
        rows_.push_back(std::move(record));
        return true;
    }
    // The row of a key, or null.
    const Record* Find(const Key& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &rows_[it->second];
    }
    const std::vector<Record>& Rows() const { return rows_; }
    size_t Size() const { return rows_.size(); }
    void Clear() {
        rows_.clear();
        index_.clear();
    }

private:
    std::vector<Record> rows_;
    std::unordered_map<Key, size_t> index_;
};

}  // namespace game
