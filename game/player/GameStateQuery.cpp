#include "game/player/GameStateQuery.h"

#include "game/core/Singleton.h"

namespace game {
namespace {
std::function<EM_StateID()>& Query() {
    static std::function<EM_StateID()> query;
    return query;
}
}  // namespace

void SetGameStateQuery(std::function<EM_StateID()> query) {
    // A reset world forgets the query along with the bootstrap that installed it.
    static bool registered = false;
    if (!registered) {
        registered = true;
        SingletonRegistry::AddReset([] { Query() = nullptr; });
    }
    Query() = std::move(query);
}

EM_StateID QueryGameState() { return Query() ? Query()() : EM_StateID::None; }

}  // namespace game
