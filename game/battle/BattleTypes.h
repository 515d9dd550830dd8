#pragma once
// The sides of a battle and the combat AI's states, shared by the combatants, their AI, the battle
// roster and the fight state.

namespace game {

// Hero and partners form the player's squad.
enum class EM_GroupType { None = 0, Hero = 1, Partner = 2, Enemy = 3 };

// A combatant's AI state; the squad's command mode uses Default, Forward and Backoff.
enum class EM_NPCState { None = 0, Default = 1, Alert = 2, Attack = 3, Forward = 4, Backoff = 5 };

}  // namespace game
