#pragma once
// A world for the idle-field screens: the UI framework with the shipped templates, the shipped
// design tables and settings, a new player in an in-memory store at a fixed wall clock, and the
// screens' forms registered. The real bootstrap, with nothing wired, steps the alarms in the
// frame's update, as in the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "game/core/GameMgr.h"
#include "game/core/GameServices.h"
#include "game/field/PlayerManager.h"
#include "game/player/PlayerData.h"
#include "game/screens/UIDragRotate.h"
#include "game/screens/UIFollowWorld.h"
#include "game/screens/UILoad_Logo.h"
#include "game/screens/UIMain_Role.h"
#include "game/screens/UIMain_Value.h"
#include "game/screens/UIMain_View.h"
#include "game/screens/UIMain_Weapon.h"
#include "game/screens/UIMain_WeaponTag.h"
#include "game/screens/UIRoleItem.h"
#include "game/screens/UIWeaponItem.h"
#include "game/services/DataStatistical.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "tests/game/ui/UIFormFixture.h"

namespace game::testing {

// Keeps the analytics reports in memory.
class RecordingSink : public AnalyticsSink {
public:
    explicit RecordingSink(std::vector<std::string>* out) : out_(out) {}
    void Report(const std::string& operation, const std::string& fields) override {
        out_->push_back(operation + " " + fields);
    }

private:
    std::vector<std::string>* out_;
};

class ScreenFixture : public UIFormFixture {
protected:
    void SetUp() override {
        UIFormFixture::SetUp();
        engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
        start = *engine::DateTime::FromCivil({2026, 12, 23, 10, 0, 0});
        engine::WallClock::Set(start);
        CTBLInfo::Instance().Init();
        Constants::InitSystemConfig();
        PlayerData::Instance().InitPlayerData();
        world.scene.CreateNode("GameMgr")->AddComponent<GameMgr>();
        UIFormRegistry::Register<UILoad_Logo>("UILoad_Logo");
        UIFormRegistry::Register<UIMain_Value>("UIMain_Value");
        UIFormRegistry::Register<UIMain_View>("UIMain_View");
        UIFormRegistry::Register<UIMain_Role>("UIMain_Role");
        UIFormRegistry::Register<UIMain_Weapon>("UIMain_Weapon");
        UIFormRegistry::Register<UIMian_WeaponTag>("UIMian_WeaponTag");
        engine::ComponentRegistry::Register<UIWeaponItem>("UIWeaponItem");
        engine::ComponentRegistry::Register<UIRoleItem>("UIRoleItem");
        engine::ComponentRegistry::Register<UIDragRotate>("UIDragRotate");
        engine::ComponentRegistry::Register<UIFollowWorld>("UIFollowWorld");
        DataStatistical::InstallSink(std::make_unique<RecordingSink>(&analytics));
    }
    void TearDown() override {
        // Forms go before the world they listen to.
        if (engine::Node* root = manager ? manager->GetNode() : nullptr) root->Destroy();
        world.Frame();
        DataStatistical::InstallSink(nullptr);
        engine::WallClock::UseSystem();
        Constants::ResetSettings();
        UIFormFixture::TearDown();
    }

    void Step(float seconds) { world.Seconds(seconds); }
    template <class T>
    T* Shown(const std::string& name) {
        return dynamic_cast<T*>(manager->GetCurShowUIObjByName(name));
    }
    // The first text of the control at "FORM/path".
    std::string TextOf(const std::string& path) {
        std::string error;
        engine::Node* n = UIAutomation::FindControl(path, &error);
        if (!n) {
            ADD_FAILURE() << error;
            return {};
        }
        auto* t = n->GetComponentInChildren<engine::ui::Text>(true);
        return t ? t->text : std::string();
    }
    bool ActiveAt(const std::string& formPath) {
        std::string error;
        return UIAutomation::FindControl(formPath, &error) != nullptr;
    }

    PlayerInfo& Data() { return PlayerData::Instance().Data(); }

    // Where a form opens, and how it treats the forms below it.
    struct Placement {
        const char* form;
        UIPositionType layer;
        UIShowType show;
    };
    UIBase* ShowAndExpectPlacement(const Placement& p) {
        return UIFormFixture::ShowAndExpectPlacement(p.form, p.layer, p.show);
    }
    using UIFormFixture::ShowAndExpectPlacement;

    // No form found its template short of a control it looks for.
    void ExpectNoMissingControl() const {
        for (const std::string& line : logLines) EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    }

    engine::DateTime start;
    std::vector<std::string> analytics;  // "custom {...}" and the like, in order
};

// The screens that show a 3D model of the field: the model scene is built, and the camera
// control each switches off and on again is recorded.
class ModelScreenFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        PlayerManager::Instance().Init3DModel();
        GameServices::Get().setCameraControl = [this](bool on) { camera.push_back(on); };
    }
    void TearDown() override {
        GameServices::Reset();
        ScreenFixture::TearDown();
    }

    std::vector<bool> camera;  // each setCameraControl call, in order
};

}  // namespace game::testing
