#pragma once
// A world with the UI framework running: the real "Canvas" root and HUD templates from assets/UI
// and the test forms of assets/UI/Test, whose root carries TestForm. TestForm takes its layer and
// show type from its template and records what the manager does to it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/JsonProps.h"
#include "game/core/MessageCenter.h"
#include "game/core/Singleton.h"
#include "game/ui/RegisterUIFramework.h"
#include "game/ui/UIAutomation.h"
#include "game/ui/UIFormRegistry.h"
#include "game/ui/UIManager.h"
#include "tests/engine/ui/UITestWorld.h"

namespace game::testing {

class TestForm : public UIBase {
public:
    // "TestDialogA:Display" ... in call order, over every test form.
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }

    void ReadProperties(const nlohmann::json& p) override {
        namespace props = engine::ui::props;
        props::Choice(
            p, "positionType", type_.UI_PositionType,
            {{"Normal", UIPositionType::Normal}, {"Fixed", UIPositionType::Fixed}, {"PopUp", UIPositionType::PopUp}});
        props::Choice(p, "showType", type_.UI_ShowType,
                      {{"Normal", UIShowType::Normal},
                       {"ReverseChange", UIShowType::ReverseChange},
                       {"HideOther", UIShowType::HideOther}});
        props::Bool(p, "clearReverse", type_.IsClearReverseChange);
        props::Bool(p, "coversField", type_.bCoversField);
    }

    void Display() override {
        UIBase::Display();
        Record("Display");
        // Listeners live from Display to Hiding, as a screen's do.
        ListenWhileShown("Test_Ping", &TestForm::OnPing);
    }
    void Hiding() override {
        UIBase::Hiding();
        Record("Hiding");
    }
    void ReDisplay() override {
        UIBase::ReDisplay();
        Record("ReDisplay");
    }
    void Freezing() override {
        UIBase::Freezing();
        Record("Freezing");
    }

    std::vector<std::string> clicks;  // names OnBtnClick received
    std::vector<engine::Node*> clickedObjects;
    int maskClicks = 0;
    int pings = 0;
    int lifePings = 0;  // "Test_LifePing", heard from creation to destruction
    using UIBase::dicUIObj;

protected:
    void OnInit() override {
        UIBase::OnInit();
        CurUIType() = type_;
        Record("OnInit");
        ListenForLife("Test_LifePing", &TestForm::OnLifePing);
    }
    void OnBtnClick(const std::string& name, engine::Node* obj) override {
        clicks.push_back(name);
        clickedObjects.push_back(obj);
    }
    void OnBtnClickMask() override { ++maskClicks; }

private:
    void Record(const char* what) { Calls().push_back(GetUIName() + ":" + what); }
    void OnPing(const KeyValueUpdate*) { ++pings; }
    void OnLifePing(const KeyValueUpdate*) { ++lifePings; }

    UIType type_;
};

class UIFormFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        MessageCenter::ClearAllListener();
        RegisterUIFramework();
        UIFormRegistry::Register<TestForm>("TestForm");
        UIManager::SetPrefabLookup([](const std::string& name) -> std::optional<std::string> {
            if (name == "Missing") return std::nullopt;  // no such row
            if (name.rfind("Test", 0) == 0) return "UI/Test/" + name;
            return "UI/" + name;
        });
        TestForm::Calls().clear();
        logHook = engine::Log::AddHook([this](engine::LogLevel, const std::string& line) { logLines.push_back(line); });
        manager = UIManager::Instance();
        ASSERT_TRUE(manager);
    }
    void TearDown() override {
        engine::Log::RemoveHook(logHook);
        UIManager::SetPrefabLookup(nullptr);
        SingletonRegistry::ResetAll();
        MessageCenter::ClearAllListener();
    }

    TestForm* Form(const std::string& name) { return dynamic_cast<TestForm*>(manager->CachedForm(name)); }
    std::vector<std::string> Shown() { return manager->ShownFormNames(); }
    std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (UIBase* f : manager->StackedForms()) names.push_back(f->GetUIName());
        return names;
    }
    // The calls recorded for one form, in order ("Display", "Hiding", ...).
    std::vector<std::string> CallsOf(const std::string& name) {
        std::vector<std::string> out;
        for (const std::string& c : TestForm::Calls())
            if (c.rfind(name + ":", 0) == 0) out.push_back(c.substr(name.size() + 1));
        return out;
    }
    bool Visible(const std::string& name) {
        UIBase* f = manager->CachedForm(name);
        return f && f->GetNode()->ActiveInHierarchy();
    }
    // Taps the control at "FORM/path" where a finger would: through Input, at its centre.
    void TapControl(const std::string& path) {
        std::string error;
        engine::Node* n = UIAutomation::FindControl(path, &error);
        ASSERT_TRUE(n) << error;
        world.Tap(UIAutomation::ScreenCenterOf(n));
    }
    // Shows `form` and checks that it sits in `layer` and follows `show`; the form, or null when it
    // did not open.
    UIBase* ShowAndExpectPlacement(const std::string& form, UIPositionType layer, UIShowType show) {
        manager->ShowUI(form);
        UIBase* f = manager->GetCurShowUIObjByName(form);
        EXPECT_TRUE(f) << form;
        if (!f) return nullptr;
        EXPECT_EQ(f->GetNode()->Parent(), manager->LayerNode(layer)) << form;
        EXPECT_EQ(f->CurUIType().UI_ShowType, show) << form;
        return f;
    }
    bool Logged(const std::string& text) const {
        for (const std::string& l : logLines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    engine::ui::testing::UITestWorld world;
    UIManager* manager = nullptr;
    std::vector<std::string> logLines;
    int logHook = 0;
};

}  // namespace game::testing
