#include "game/player/GameStateQuery.h"

namespace game {
namespace {
std::function<EM_StateID()>& Query() {
    static std::function<EM_StateID()> query;
    return query;
}
}  // namespace

void SetGameStateQuery(std::function<EM_StateID()> query) { Query() = std::move(query); }

EM_StateID QueryGameState() { return Query() ? Query()() : EM_StateID::None; }

}  // namespace game
