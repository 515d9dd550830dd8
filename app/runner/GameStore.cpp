/*
 * Opens the preference store and tries again only while the failure is a full disk; any other
 * failure is returned at once.
 */
#include "app/runner/GameStore.h"

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "game/player/PlayerData.h"

namespace app {

std::unique_ptr<engine::SqlitePrefStore> OpenGameStore(const std::string& file, std::string* error,
                                                       engine::StoreOpened* opened) {
    engine::StoreOpening how;
    how.vitalKeys = {game::PlayerData::DATA_PLAYERINFO, game::PlayerData::DATA_PLAYERINFO_BACKUP};
    constexpr int kTries = 4;
    for (int attempt = 1;; ++attempt) {
        auto store = engine::SqlitePrefStore::Open(file, error, how, opened);
        // Three 500 ms waits at most, so 1.5 s of sleep; without `opened` the first result is
        // final.
        if (store || !opened || !opened->noSpace || attempt == kTries) return store;
        engine::Log::Warning(*error + "; trying again");
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
}

}  // namespace app
