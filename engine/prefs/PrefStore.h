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

// What one read found. A store that could not be read is not a missing key: the save code must
// not take a damaged file for a new player.
struct PrefRead {
    enum class Status { Found, Absent, Failed };
    Status status = Status::Absent;
    std::string text;  // the value when Found; the store's error when Failed
    bool Found() const { return status == Status::Found; }
    bool Failed() const { return status == Status::Failed; }
};

class PrefStore {
public:
    virtual ~PrefStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual PrefRead Read(const std::string& key) const = 0;
    // The value, or none when the key is absent or the read failed (use Read to tell them apart).
    std::optional<std::string> GetString(const std::string& key) const;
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
    // Closes the store in use, for a process about to end without its clean-up: the SQLite file
    // is left whole on its own (no write-ahead log beside it), as a backup or a copy expects it.
    // An in-memory stand-in takes its place; nothing written after is kept.
    static void Close();
    // Why the store on disk could not be used, when the game runs on a stand-in that keeps
    // nothing; empty when the store in use is the real one. Install clears it.
    static const std::string& Problem();
    // `noSpace`: the store could not be opened for lack of disk space (no damage; a later start
    // may well open it).
    static void SetProblem(std::string problem, bool noSpace = false);
    static bool ProblemIsNoSpace();
    // What the store in use went through at open when its file was found damaged and rebuilt
    // from what could be read; empty otherwise. Install clears it.
    static const std::string& Recovered();
    static void SetRecovered(std::string report);
};

}  // namespace engine
