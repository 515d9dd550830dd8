#pragma once
// The current top-level game state, asked for by helpers that live below the bootstrap. The
// bootstrap installs the real query once its state machine exists; until then (and in tests that
// install nothing, or after SingletonRegistry::ResetAll) the answer is EM_StateID::None.
#include <functional>

#include "game/core/FSMState.h"

namespace game {

// Installs the query; an empty function restores the default.
void SetGameStateQuery(std::function<EM_StateID()> query);
// The installed query's answer.
EM_StateID QueryGameState();

}  // namespace game
