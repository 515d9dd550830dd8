#pragma once
// The bootstrap: the one component the engine drives for the whole run. It brings every manager
// up in a fixed order, shows the logo, builds the two-state machine on "Game_Start", pumps the
// current state, the alarms and the audio every frame, and saves on background and quit.
// It sits on the scene object that also carries the camera manager.
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/FSMState.h"
#include "game/core/KeyValueUpdate.h"

namespace game {

class GameMgr : public engine::Component {
public:
    bool ClearData = false;  // erase the preference store at start (a new player)
    bool bIsLogin = true;    // true until DelayShowOffline has finished: background saves nothing

    void ReadProperties(const nlohmann::json& p) override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void GameStart(const KeyValueUpdate* kv);
    EM_StateID GetGameState() const;
    FSMSystem* GetFSM() const { return fsm_.get(); }
    // The state machine the frame pumps, made empty when there is none yet: "Game_Start" builds
    // the game's two states; a test world adds the states it needs here instead.
    FSMSystem& StateMachine();
    void OnClickQuitGameButton();

    // The bootstrap in the current scene, if any.
    static GameMgr* Find();

private:
    engine::Routine DelayShowOffline();
    engine::Routine PartialLoadAd();
    void SaveOnLeave();

    std::unique_ptr<FSMSystem> fsm_;
};

}  // namespace game
