#pragma once
// The battle screens' own pictures, drawn in code beside the other UI sprites (UISpriteSet):
//   "UI/Atlas/Other/Forward"  a double chevron pointing ahead (the squad advances)
//   "UI/Atlas/Other/Backoff"  a shield with a chevron pointing back (the squad falls back)
namespace game {

// Registers the battle sprites; called once by UISpriteSet::RegisterAll.
void RegisterBattleSprites();

}  // namespace game
