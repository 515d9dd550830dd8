#pragma once
// Keeps PlayerStats up to date from the message bus: gold gains (every "Main_Updata_GoldStone"
// compared with the gold seen before), roles bought ("Main_Role_Buy", sent once a buy succeeded)
// and the highest level ("Main_Role_UnLock"). Battles and adverts report through RecordBattle and
// RecordAdvert; play time through AddPlayTime from the frame loop. Started by the game wiring
// after the profile is loaded.
namespace game {

class StatsRecorder {
public:
    // Loads the stats and registers the listeners (once per run; later calls re-read the gold).
    static void Start();
    // The gold was replaced, not earned (a save import): take it as the new starting point.
    static void Resync();
    static void AddPlayTime(double seconds);
    static void RecordBattle(bool won);
    static void RecordAdvert();
    static void RecordMerge(int producedLevel);
};

}  // namespace game
