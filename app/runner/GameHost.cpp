#include "app/runner/GameHost.h"

#include <fstream>

#include "app/runner/ContentCheckMode.h"
#include "app/runner/ContentStamp.h"
#include "app/runner/FreshStore.h"
#include "app/runner/GameStore.h"
#include "app/runner/GameWiring.h"
#include "app/runner/RenderSetup.h"
#include "engine/anim/Animator.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "engine/res/Resources.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/EventSystem.h"
#include "game/av/ParticleEmitter.h"
#include "game/battle/BattleRandom.h"
#include "game/core/GameMgr.h"
#include "game/core/GameServices.h"
#include "game/core/MessageCenter.h"
#include "game/core/Singleton.h"
#include "game/tables/CTBLInfo.h"
#include "game/player/PlayerSettings.h"

namespace app {

GameHost::GameHost() : scene_(std::make_unique<engine::Scene>()), app_(std::make_unique<engine::Application>(*scene_)) {
    engine::Scene::SetCurrent(scene_.get());
}

GameHost::~GameHost() {
    if (engine::Scene::Current() == scene_.get()) engine::Scene::SetCurrent(nullptr);
}

bool GameHost::Boot(const RunnerOptions& o, std::string* error) {
    options_ = o;
    if (!o.dataDir.empty()) engine::Paths::SetDataDir(o.dataDir);
    if (!o.assetsDir.empty()) engine::Paths::SetAssetsDir(o.assetsDir);
    if (!o.tablesFrom.empty()) game::CTBLInfo::SetSpreadsheetFolder(o.tablesFrom);
    game::PlayerSettings::SetLanguageForThisRun(game::texts::FromCode(o.lang));
    if (o.seed) engine::Random::Global().Seed(*o.seed);
    if (o.seed) game::BattleRandom().Seed(*o.seed ^ 0x6261747465ull);  // its own stream, from the same seed
    manualClock_ = o.headless;
    headless_ = o.headless;
    // Nobody sees a headless run: skip posing the rigs and moving particles, which cost more than
    // the rest of a frame. States, times and animation events are the same either way; a run
    // that takes pictures turns both back on.
    engine::Animator::SetPosesApplied(!o.headless);
    game::ParticleEmitter::SetSimulationEnabled(!o.headless);
    if (o.clock) {
        auto start = engine::DateTime::ParseIsoText(*o.clock);
        if (!start) {
            if (error) *error = "--clock \"" + *o.clock + "\" is not YYYY-MM-DD HH:MM:SS";
            return false;
        }
        engine::WallClock::Set(*start);
        manualClock_ = true;
    } else if (manualClock_) {
        engine::WallClock::Set(engine::WallClock::Now());
    }

    const std::string dataDir = engine::Paths::DataDir();
    engine::Log::Info("Hero Circle starting: data folder " + dataDir + ", assets " + engine::Paths::AssetsDir() +
                      ", clock " + engine::WallClock::Now().ToIsoText());
    if (!engine::Paths::EnsureDir(dataDir)) {
        if (error) *error = "cannot create the data folder " + dataDir;
        return false;
    }
    if (!lock_.Acquire(dataDir, error)) return false;
    // Half-loaded content would play on with holes in it: every table and template is checked
    // before anything else happens, and any problem stops the start (the save is not touched).
    // Content that passed in this data folder before, unchanged, needs only its tables read.
    RegisterAllComponents();
    const std::string fingerprint = o.tablesFrom.empty() ? ContentFingerprint() : "";
    const bool passedBefore = ContentPassedBefore(dataDir, fingerprint);
    contentProblems_ = CollectContentProblems(passedBefore);
    if (contentProblems_.empty() && !passedBefore) RememberContentPassed(dataDir, fingerprint);
    if (!contentProblems_.empty()) {
        const std::string list = dataDir + "/content-problems.txt";
        std::ofstream out(list, std::ios::trunc);
        for (const std::string& line : contentProblems_) out << line << "\n";
        if (error)
            *error = "the game's content has " + std::to_string(contentProblems_.size()) +
                     (contentProblems_.size() == 1 ? " problem" : " problems") + "; the full list is in " + list;
        return false;
    }
    const std::string storeFile = dataDir + "/prefs.sqlite";
    if (o.fresh) {
        std::string keepError;
        if (auto kept = KeepStoreAside(storeFile, engine::WallClock::Now(), &keepError)) {
            engine::Log::Warning("--fresh: the existing store is kept as " + *kept);
        } else if (!keepError.empty()) {
            if (error) *error = keepError + "; --fresh erases nothing it cannot keep";
            return false;
        }
    }
    std::string storeError;
    engine::StoreOpened opened;
    auto store = OpenGameStore(storeFile, &storeError, &opened);
    if (!store) {
        // The file is left exactly as it is; the game runs, but nothing it does is kept.
        engine::Log::Error(storeError);
        engine::Log::Error("the preference store is unusable: playing without saving; the file was not touched");
        engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
        engine::Prefs::SetProblem(storeError, opened.noSpace);
    } else {
        engine::Prefs::Install(std::move(store));
        engine::Prefs::SetRecovered(opened.recovered);
    }

    WireGame(*this);

    engine::Node* root = engine::Resources::Instantiate("Scene/Main");
    game::GameMgr* mgr = root ? root->GetComponentInChildren<game::GameMgr>(true) : nullptr;
    if (!mgr) {
        engine::Log::Error("the main scene has no GameMgr; starting a bare bootstrap");
        mgr = scene_->CreateNode("Main Camera")->AddComponent<game::GameMgr>();
    }
    if (o.fresh) mgr->ClearData = true;
    return true;
}

bool GameHost::Restart(bool quitFirst, std::string* error) {
    if (quitFirst) Quit();
    // Everything of the old game goes: its scene, its managers, its listeners and hooks, its
    // tweens and clocks. The preference store is opened afresh by the new boot.
    engine::tween::KillAll();
    app_.reset();
    if (engine::Scene::Current() == scene_.get()) engine::Scene::SetCurrent(nullptr);
    scene_.reset();
    game::SingletonRegistry::ResetAll();
    game::MessageCenter::ClearAllListener();
    game::GameServices::Reset();
    engine::ui::EventSystem::Current().Reset();
    engine::Input::Reset();
    engine::Time::Reset();
    engine::Application::ClearQuitRequest();
    scene_ = std::make_unique<engine::Scene>();
    engine::Scene::SetCurrent(scene_.get());
    app_ = std::make_unique<engine::Application>(*scene_);
    // The same player on the same clock: no erasing, and the wall clock stands where it is.
    RunnerOptions again = options_;
    again.fresh = false;
    again.clock.reset();
    const bool manual = manualClock_;
    if (!Boot(again, error)) return false;
    manualClock_ = manual;
    return true;
}

void GameHost::Frame(float unscaledDelta) {
    app_->Frame(unscaledDelta);
    if (manualClock_) engine::WallClock::Advance(unscaledDelta);
}

}  // namespace app
