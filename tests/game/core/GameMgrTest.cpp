/*
 * Runs the game's bootstrap against fake services that write their names into one call list, so
 * start order, ad loading and saving can be read back as plain text. Bootstrap installs the
 * services first and then adds the GameMgr component; a test advances frames, sends Game_Start and
 * raises application events. The `saved` flag links two of the fakes: saving sets it, and the
 * "ever saved" query reads it.
 */
#include "game/core/GameMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PrefStore.h"
#include "game/core/GameServices.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// A state that does nothing: the bootstrap only needs something to enter.
class IdleState : public FSMState {
public:
    IdleState(FSMSystem* fsm, EM_StateID id) : FSMState(fsm) { em_stateId = id; }
    void Act() override {}
    void Reason() override {}
};

struct Bootstrap {
    // The world is declared first, so it is destroyed last, after the call list that the service
    // callbacks write to.
    testing_support::TestWorld world;
    std::vector<std::string> calls;
    GameMgr* mgr = nullptr;
    bool saved = false;  // "was the record ever saved"

    Bootstrap() {
        GameServices& s = GameServices::Get();
        // Builds a callback that records a fixed name. It captures this object's address, as the
        // other services do, so a Bootstrap must not be copied or moved.
        auto note = [this](const char* what) { return [this, what] { calls.push_back(what); }; };
        s.analyticsInit = note("analytics");
        s.tablesInit = note("tables");
        s.constantsInit = note("constants");
        s.playerInit = note("player");
        s.uiInit = note("ui");
        s.sceneInit = note("scene");
        s.destroyFightScene = note("destroyFight");
        s.initFightScene = note("initFight");
        s.adInit = note("ads");
        s.showForm = [this](const std::string& f) { calls.push_back("show " + f); };
        s.loadRewardAd = [this](int t) { calls.push_back("ad " + std::to_string(t)); };
        s.savePlayer = [this] {
            calls.push_back("save");
            saved = true;
        };
        s.everSaved = [this] { return saved; };
        s.guideFinished = [] { return true; };
        s.makeMainState = [](FSMSystem* f) { return std::make_unique<IdleState>(f, EM_StateID::Main); };
        s.makeFightState = [](FSMSystem* f) { return std::make_unique<IdleState>(f, EM_StateID::Fight); };
        // The manager is added last, when every service it will call during start-up is already in
        // place.
        mgr = world.scene().CreateNode("Main Camera")->AddComponent<GameMgr>();
    }
    long Count(const std::string& what) const { return std::count(calls.begin(), calls.end(), what); }
};

TEST(GameMgr, StartsInOrderAndEntersTheMainStateOnGameStart) {
    Bootstrap b;
    b.world.Frame();
    EXPECT_EQ(b.calls, (std::vector<std::string>{"analytics", "tables", "constants", "player", "ui", "scene",
                                                 "destroyFight", "initFight", "show Load_Logo", "ads"}));
    // Start-up ends with the logo form and no state; the main state is entered only when
    // Game_Start arrives.
    EXPECT_EQ(b.mgr->GetGameState(), EM_StateID::None);
    MessageCenter::SendMessage(MessageType::Game_Start);
    EXPECT_EQ(b.mgr->GetGameState(), EM_StateID::Main);
    EXPECT_EQ(b.calls.back(), "ad 1");
    // Eight seconds at 60 frames each, long enough for the remaining seven ad slots to be
    // requested after the first.
    b.world.Frames(8 * 60);
    std::vector<std::string> ads;
    for (auto& c : b.calls)
        if (c.rfind("ad ", 0) == 0) ads.push_back(c);
    EXPECT_EQ(ads, (std::vector<std::string>{"ad 1", "ad 2", "ad 5", "ad 4", "ad 3", "ad 7", "ad 6", "ad 8"}));
    EXPECT_FALSE(b.mgr->bIsLogin);
    EXPECT_EQ(b.Count("show Main_Offline"), 0);  // a first run has never saved
}

TEST(GameMgr, BackgroundDuringLoginSavesNothingButQuitAlwaysSaves) {
    Bootstrap b;
    b.world.Frame();
    MessageCenter::SendMessage(MessageType::Game_Start);
    b.world.Frames(30);  // half a second: still logging in
    b.world.app().NotifyBackground();
    EXPECT_EQ(b.Count("save"), 0);
    b.world.app().NotifyForeground();
    b.world.app().NotifyQuit();
    // The count is still of the whole run: the background event added nothing, so the single save
    // comes from quitting.
    EXPECT_EQ(b.Count("save"), 1);
}

TEST(GameMgr, BackgroundAfterLoginSavesAndASavedRecordOpensOfflineEarnings) {
    Bootstrap b;
    b.saved = true;
    b.world.Frame();
    MessageCenter::SendMessage(MessageType::Game_Start);
    // Seventy frames are a little over one second, which is past the login phase that thirty
    // frames still fall within.
    b.world.Frames(70);
    EXPECT_EQ(b.Count("show Main_Offline"), 1);
    b.world.app().NotifyBackground();
    EXPECT_EQ(b.Count("save"), 1);
}

TEST(GameMgr, ClearDataEmptiesThePreferenceStore) {
    Bootstrap b;
    engine::Prefs::Get().SetString("PlayerDataInfo", "{}");
    // The flag is set after the component is added but before the first frame, which is early
    // enough for start-up to act on it.
    b.mgr->ClearData = true;
    b.world.Frame();
    EXPECT_FALSE(engine::Prefs::Get().HasKey("PlayerDataInfo"));
}

}  // namespace
}  // namespace game
