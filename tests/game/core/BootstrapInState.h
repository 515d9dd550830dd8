#pragma once
// The real bootstrap on a node of the current scene, its state machine built as on "Game_Start" and
// moved to the state a test needs, for the code that asks which state the game is in. A node made
// here is inactive, so the bootstrap neither starts the game nor pumps frames; destroy it to
// leave no state.
#include <memory>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/core/FSMState.h"
#include "game/core/GameMgr.h"
#include "game/core/GameServices.h"

namespace game::test {

// A state that does nothing: only its name matters here.
class QuietState : public FSMState {
public:
    QuietState(FSMSystem* fsm, EM_StateID id) : FSMState(fsm) { em_stateId = id; }
    void Act() override {}
    void Reason() override {}
};

inline GameMgr* PlaceBootstrap(EM_StateID state) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    // A world that runs the bootstrap already (to step its alarms) gets the states on that one,
    // since the game asks the first bootstrap it finds.
    GameMgr* mgr = GameMgr::Find();
    if (!mgr) {
        engine::Node* node = scene->CreateNode("GameMgr");
        node->SetActive(false);
        mgr = node->AddComponent<GameMgr>();
    }
    GameServices& s = GameServices::Get();
    auto makeMain = std::move(s.makeMainState);
    auto makeFight = std::move(s.makeFightState);
    s.makeMainState = [](FSMSystem* f) { return std::make_unique<QuietState>(f, EM_StateID::Main); };
    s.makeFightState = [](FSMSystem* f) { return std::make_unique<QuietState>(f, EM_StateID::Fight); };
    mgr->GameStart(nullptr);
    s.makeMainState = std::move(makeMain);
    s.makeFightState = std::move(makeFight);
    if (state == EM_StateID::Fight) mgr->GetFSM()->PerformTransition(EM_Transition::Fight);
    return mgr;
}

}  // namespace game::test
