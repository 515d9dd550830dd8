#pragma once
// The real UI manager for tests of the game's rules that open and close forms: the shipped UI root
// and HUD objects (floating texts, bars, tips), and every form a blank page ("UI/Test/TestRecorded")
// whose form notes the name it was shown and closed under. The screens themselves are tested on
// their own; here only which forms the rules open matters.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "game/ui/RegisterUIFramework.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIDefine.h"
#include "game/ui/UIManager.h"

namespace game::test {

class RecordedForm : public UIBase {
public:
    // Where the shown and closed names go, in call order.
    struct Record {
        std::vector<std::string> shown, closed;
    };
    static Record*& Sink() {
        static Record* sink = nullptr;
        return sink;
    }

    void Display() override {
        UIBase::Display();
        name_ = NameShownUnder();
        if (Sink()) Sink()->shown.push_back(name_);
    }
    void Hiding() override {
        UIBase::Hiding();
        if (Sink()) Sink()->closed.push_back(name_);
    }

private:
    // Every form shares the one template, so its name is the one the manager shows it under.
    std::string NameShownUnder() const {
        if (UIManager* ui = UIManager::InstanceIfExists())
            for (const std::string& name : ui->ShownFormNames())
                if (ui->CachedForm(name) == this) return name;
        return GetUIName();
    }

    std::string name_;
};

// Builds the UI manager with recorded forms; `record` gets their names until UseShippedForms.
inline UIManager* UseRecordedForms(RecordedForm::Record* record) {
    RegisterUIFramework();
    // Known to templates only, so the walk over every registered form never meets it.
    engine::ComponentRegistry::Register<RecordedForm>("RecordedForm");
    RecordedForm::Sink() = record;
    UIManager::SetPrefabLookup([](const std::string& name) -> std::optional<std::string> {
        for (const char* shipped :
             {UIConfig::CONFIG_UIPATH, UIName::UI_CommonTip, UIName::UI_FloatText, UIName::UI_HpBar})
            if (name == shipped) return "UI/" + name;
        return std::string("UI/Test/TestRecorded");
    });
    return UIManager::Instance();
}

inline void UseShippedForms() {
    UIManager::SetPrefabLookup(nullptr);
    RecordedForm::Sink() = nullptr;
}

}  // namespace game::test
