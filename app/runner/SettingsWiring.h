#pragma once
// The wiring of the player's own records beside the save: the settings (with the mixer's volumes)
// and the statistics in the state report ("settings", "mixer", "stats"), the battles counted from
// "Level_Settlement", and the settings form's reload of the running game after a save import.
namespace app {

class GameHost;

void WireSettings(GameHost& host);

}  // namespace app
