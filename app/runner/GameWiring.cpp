#include "app/runner/GameWiring.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/runner/GameHost.h"
#include "app/runner/ScriptRunner.h"
#include "app/runner/StateReport.h"
#include "app/shell/Shell.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/SpriteIds.h"
#include "engine/ui/SpriteSource.h"
#include "game/ui/UIWorldProjection.h"
#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UISystem.h"
#include <glm/vec3.hpp>
#include "game/av/AvEffectComponents.h"
#include "game/av/CAudioMgr.h"
#include "game/battle/CameraMgr.h"
#include "game/battle/FightState.h"
#include "game/battle/SceneMgr.h"
#include "game/core/CTimeAlarmMgr.h"
#include "game/core/DiagnosticsConfig.h"
#include "game/core/GameMgr.h"
#include "game/core/GameServices.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/field/AirshipActive.h"
#include "game/field/FieldUi.h"
#include "game/field/MainState.h"
#include "game/player/GameStateQuery.h"
#include "game/player/PlayerData.h"
#include "game/player/Value.h"
#include "game/services/DataStatistical.h"
#include "game/player/SaveRecordReader.h"
#include "game/player/SaveRecordWriter.h"
#include "game/screens/UIDragRotate.h"
#include "game/screens/UIFollowWorld.h"
#include "game/screens/UILoad_Logo.h"
#include "game/screens/UIMain_Role.h"
#include "game/screens/UIMain_Value.h"
#include "game/screens/UIMain_View.h"
#include "game/screens/UIRoleItem.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/CellParse.h"
#include "game/tables/Constants.h"
#include "game/field/FieldUi.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/ui/RegisterUIFramework.h"
#include "game/ui/UIAutomation.h"
#include "game/ui/UIFormRegistry.h"
#include "game/ui/UIHudCommonTip.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMaskPanel.h"

namespace app {
namespace {

// The parts of dump-state the field owns: gold, stone and the slot list.
void ReportField(nlohmann::ordered_json& j) {
    game::PlayerData& player = game::PlayerData::Instance();
    j["gold"] = player.Gold().get_str();
    j["stone"] = player.Stone();
    j["field"] = player.Data().listExistRole;
    j["unlock"] = player.Data().nRoleUnlockLevel;
    if (game::UIManager* ui = game::UIManager::InstanceIfExists()) j["forms"] = ui->ShownFormNames();
}

// The JSON member at a dotted path ("listExistRole", "field.3"), or null.
const nlohmann::json* Member(const nlohmann::json& root, const std::string& path) {
    const nlohmann::json* cur = &root;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (cur->is_object()) {
            auto it = cur->find(part);
            cur = it == cur->end() ? nullptr : &*it;
        } else if (cur->is_array() && !part.empty() && part.find_first_not_of("0123456789") == std::string::npos) {
            size_t index = std::stoul(part);
            cur = index < cur->size() ? &(*cur)[index] : nullptr;
        } else {
            cur = nullptr;
        }
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return cur;
}

// A whole number from a JSON number or a decimal text (gold is a text), for comparisons.
std::optional<mpz_class> WholeNumber(const nlohmann::json& value) {
    if (value.is_number_integer()) return mpz_class(std::to_string(value.get<long long>()));
    if (value.is_string()) return game::Value::ParseDecimal(value.get<std::string>());
    return std::nullopt;
}

// Script commands about the field:
//   expect-save-state SAVEKEY STATEKEY  the stored save's member equals the state's member
//   expect-state-min KEY N              the state's member (a number or a decimal text) is at least N
void AddFieldScriptCommands(ScriptRunner& runner, GameHost&) {
    runner.Define("expect-save-state", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        auto text = StoredSaveRecord();
        auto record = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        nlohmann::json state = StateReport::Build();
        const nlohmann::json* saved = record.is_discarded() ? nullptr : Member(record, a[0]);
        const nlohmann::json* shown = Member(state, a[1]);
        if (!saved || !shown) {
            why = !saved ? "the save record has no member " + a[0] : "the state has no member " + a[1];
            return 1;
        }
        if (*saved != *shown) {
            why = a[0] + " is saved as " + saved->dump() + " but the state's " + a[1] + " is " + shown->dump();
            return 1;
        }
        return 0;
    });
    runner.Define("expect-state-min", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        auto least = game::Value::ParseDecimal(a[1]);
        if (!least) return 2;
        nlohmann::json state = StateReport::Build();
        const nlohmann::json* member = Member(state, a[0]);
        auto value = member ? WholeNumber(*member) : std::nullopt;
        if (!value) {
            why = "the state has no whole number " + a[0];
            return 1;
        }
        if (*value < *least) {
            why = a[0] + " is " + value->get_str() + ", expected at least " + a[1];
            return 1;
        }
        return 0;
    });
}

// The parts of dump-state the screens own: open forms, live tips, refused-purchase counters and
// the role prices.
void ReportScreens(nlohmann::ordered_json& j) {
    j["forms"] = game::UIAutomation::ShownForms();
    nlohmann::json tips = nlohmann::json::array();
    if (game::UIManager* ui = game::UIManager::InstanceIfExists())
        if (engine::Node* popUp = ui->LayerNode(game::UIPositionType::PopUp))
            for (size_t i = 0; i < popUp->ChildCount(); ++i) {
                engine::Node* n = popUp->Child(i);
                if (!n->GetComponent<game::UIHudCommonTip>() || n->IsDestroyPending()) continue;
                if (auto* t = n->GetComponentInChildren<engine::ui::Text>(true)) tips.push_back(t->text);
            }
    j["tips"] = tips;
    game::PlayerData& player = game::PlayerData::Instance();
    j["clickNoGold"] = player.nClickNoGold;
    j["clickNoPlace"] = player.nClickNoPlace;
    nlohmann::ordered_json prices = nlohmann::ordered_json::object();
    for (const auto& [level, click] : player.Data().dicRoleClick) prices[level] = click.Gold;
    j["roleClick"] = prices;
}

// Hands every picture the UI made in code (SpriteSource) to the renderer's sprite library and
// tells the UI the ids, so images draw their sprites and not plain rectangles.
void PublishSprites() {
    for (const std::string& name : engine::ui::SpriteSource::Names()) {
        const engine::ui::SpriteImage* image = engine::ui::SpriteSource::Find(name);
        if (!image || image->rgba.empty()) continue;
        engine::SpriteId id =
            engine::SpriteLibrary::Register(name, image->width, image->height, image->rgba.data(), image->border);
        engine::ui::SpriteIds::Set(name, id);
    }
}

// Script commands of the UI and the screens:
//   tap FORM/PATH         presses and lifts a finger on the control's centre (two frames)
//   drag X1 Y1 X2 Y2 S    a finger pressed at (X1, Y1), moved to (X2, Y2) over S seconds and lifted;
//                         reference canvas units from the top left (750 wide)
//   expect-shown FORM     the form is open;  expect-hidden FORM: it is not
//   expect-tip TEXT       a tip showing TEXT is on screen
//   expect-text FORM/PATH TEXT  the control's first text reads TEXT ("\\n" in TEXT is a line break)
//   expect-count KEY N    the state's list KEY holds N entries that are not 0 (roles on the field)
//   screenshot FILE [WxH] draws the frame with the offscreen GL renderer (default 750x1334) and
//                         writes it as PNG; a frame of one colour fails
//   set-save KEY JSON     replaces one member of the live save record (set up a test player
//                         after start-up and before "Game_Start": e.g. "wait 0.1" first)
void AddScreenScriptCommands(ScriptRunner& runner, GameHost& host) {
    // Made on the first screenshot and kept for the run: a GL context is slow to make.
    auto renderer = std::make_shared<std::unique_ptr<engine::Renderer>>();
    runner.Define("screenshot", [&host, renderer](const std::vector<std::string>& a, std::string& why) {
        if (a.empty() || a.size() > 2) return 2;
        int width = engine::Screen::Width(), height = engine::Screen::Height();
        if (a.size() == 2) {
            size_t x = a[1].find('x');
            auto w = x == std::string::npos ? std::nullopt : game::CellParse::ParseInt(a[1].substr(0, x));
            auto h = x == std::string::npos ? std::nullopt : game::CellParse::ParseInt(a[1].substr(x + 1));
            if (!w || !h || *w <= 0 || *h <= 0) return 2;
            width = *w;
            height = *h;
        }
        const int layoutWidth = engine::Screen::Width(), layoutHeight = engine::Screen::Height();
        if (!*renderer) *renderer = CreateOffscreenRenderer(width, height, &why);
        if (!*renderer) return 1;
        (*renderer)->Resize(width, height);
        PublishSprites();
        engine::UIDrawList list;
        engine::ui::BuildDrawList(host.Scene(), list);
        (*renderer)->Render(host.Scene(), list);
        engine::Image image;
        const bool read = (*renderer)->ReadPixels(image);
        // The game keeps laying out and hit-testing at its own screen size.
        engine::Screen::SetSize(layoutWidth, layoutHeight);
        if (!read || image.Empty()) {
            why = "the renderer drew no pixels";
            return 1;
        }
        // A frame of one colour means nothing was drawn: a failed shot, not a picture.
        const uint32_t* px = reinterpret_cast<const uint32_t*>(image.rgba.data());
        if (std::all_of(px, px + image.rgba.size() / 4, [first = px[0]](uint32_t p) { return p == first; })) {
            why = "the frame is blank";
            return 1;
        }
        return image.SavePng(a[0], &why) ? 0 : 1;
    });
    runner.Define("tap", [&runner](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 1) return 2;
        engine::Node* control = game::UIAutomation::FindControl(a[0], &why);
        if (!control) return 1;
        glm::vec2 p = game::UIAutomation::ScreenCenterOf(control);
        engine::Input::PushPointer({engine::PointerEvent::Type::Down, p, 0});
        runner.RunFrames(1);
        engine::Input::PushPointer({engine::PointerEvent::Type::Up, p, 0});
        runner.RunFrames(1);
        return 0;
    });
    runner.Define("drag", [&runner](const std::vector<std::string>& a, std::string&) {
        if (a.size() != 5) return 2;
        float v[5];
        for (int i = 0; i < 5; ++i) {
            auto f = game::CellParse::ParseFloatNoGroups(a[static_cast<size_t>(i)]);
            if (!f || !std::isfinite(*f)) return 2;
            v[i] = *f;
        }
        if (v[4] < 0) return 2;
        const float scale = static_cast<float>(engine::Screen::Width()) / 750.0f;
        const glm::vec2 from(v[0] * scale, v[1] * scale), to(v[2] * scale, v[3] * scale);
        const long steps = std::max(1L, std::lround(v[4] / ScriptRunner::kFrameTime));
        engine::Input::PushPointer({engine::PointerEvent::Type::Down, from, 0});
        runner.RunFrames(1);
        for (long i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            engine::Input::PushPointer({engine::PointerEvent::Type::Move, from + (to - from) * t, 0});
            runner.RunFrames(1);
        }
        engine::Input::PushPointer({engine::PointerEvent::Type::Up, to, 0});
        runner.RunFrames(1);
        return 0;
    });
    runner.Define("expect-shown", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 1) return 2;
        if (game::UIAutomation::IsShown(a[0])) return 0;
        why = a[0] + " is not shown";
        return 1;
    });
    runner.Define("expect-hidden", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 1) return 2;
        if (!game::UIAutomation::IsShown(a[0])) return 0;
        why = a[0] + " is shown";
        return 1;
    });
    runner.Define("expect-tip", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 1) return 2;
        nlohmann::ordered_json state;
        ReportScreens(state);
        for (const auto& tip : state["tips"])
            if (tip.get<std::string>() == a[0]) return 0;
        why = "no tip \"" + a[0] + "\" is shown; tips: " + state["tips"].dump();
        return 1;
    });
    runner.Define("expect-text", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        engine::Node* control = game::UIAutomation::FindControl(a[0], &why);
        if (!control) return 1;
        auto* text = control->GetComponentInChildren<engine::ui::Text>(true);
        if (!text) {
            why = a[0] + " has no text";
            return 1;
        }
        std::string wanted = a[1];
        for (size_t at = wanted.find("\\n"); at != std::string::npos; at = wanted.find("\\n", at + 1))
            wanted.replace(at, 2, "\n");
        if (text->text == wanted) return 0;
        why = a[0] + " reads \"" + text->text + "\", expected \"" + wanted + "\"";
        return 1;
    });
    runner.Define("expect-count", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        auto wanted = game::CellParse::ParseInt(a[1]);
        if (!wanted) return 2;
        nlohmann::json state = StateReport::Build();
        const nlohmann::json* list = Member(state, a[0]);
        if (!list || !list->is_array()) {
            why = "the state has no list " + a[0];
            return 1;
        }
        long count = std::count_if(list->begin(), list->end(), [](const nlohmann::json& v) { return v != 0; });
        if (count == *wanted) return 0;
        why = a[0] + " holds " + std::to_string(count) + " entries that are not 0, expected " + a[1];
        return 1;
    });
    runner.Define("set-save", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        game::PlayerData& player = game::PlayerData::Instance();
        auto record = nlohmann::json::parse(game::SaveRecordWriter::Write(player.Data()));
        if (!record.contains(a[0])) {
            why = "the save record has no member " + a[0];
            return 1;
        }
        auto value = nlohmann::json::parse(a[1], nullptr, false);
        // Gold is a decimal text in the record: a bare number given for a text member is that text.
        if (value.is_discarded() || (record[a[0]].is_string() && !value.is_string())) value = a[1];
        record[a[0]] = value;
        game::PlayerInfo info = player.Data();
        auto result = game::SaveRecordReader::Read(record.dump(), info);
        if (!result.Ok()) {
            why = "the value does not fit " + a[0];
            return 1;
        }
        player.SetData(info);
        return 0;
    });
}

}  // namespace

void RegisterAllComponents() {
    engine::ComponentRegistry::Register<game::GameMgr>("GameMgr");
    engine::ComponentRegistry::Register<game::HelperTools::Config>("Config");
    engine::RegisterRenderComponents();
    engine::RegisterAudioComponents();
    engine::RegisterAnimComponents();
    game::RegisterUIFramework();
    game::RegisterAvEffectComponents();
    engine::ComponentRegistry::Register<game::CameraMgr>("CameraMgr");
    engine::ComponentRegistry::Register<game::CAudioMgr>("CAudioMgr");
    engine::ComponentRegistry::Register<game::AirshipActive>("AirshipActive");
    game::UIFormRegistry::Register<game::UILoad_Logo>("UILoad_Logo");
    game::UIFormRegistry::Register<game::UIMain_Value>("UIMain_Value");
    game::UIFormRegistry::Register<game::UIMain_View>("UIMain_View");
    game::UIFormRegistry::Register<game::UIMain_Role>("UIMain_Role");
    engine::ComponentRegistry::Register<game::UIRoleItem>("UIRoleItem");
    engine::ComponentRegistry::Register<game::UIDragRotate>("UIDragRotate");
    engine::ComponentRegistry::Register<game::UIFollowWorld>("UIFollowWorld");
}

void WireGame(GameHost& host) {
    game::GameServices& s = game::GameServices::Get();
    s = game::GameServices{};
    s.analyticsInit = [] { game::DataStatistical::Instance()->Init(); };
    s.analyticsLogin = [] { game::DataStatistical::Instance()->PlayerLogin(); };
    s.analyticsPause = [] { game::DataStatistical::Instance()->OnPause(); };
    s.analyticsResume = [] { game::DataStatistical::Instance()->OnResume(); };
    s.analyticsPlayerExit = [] { game::DataStatistical::Instance()->PlayerExit(); };
    s.analyticsExit = [] { game::DataStatistical::Instance()->OnExit(); };
    s.tablesInit = [] { game::CTBLInfo::Instance().Init(); };
    s.constantsInit = [] { game::Constants::InitSystemConfig(); };
    s.playerInit = [] {
        game::PlayerData::SetNewPlayerHook([](int level) { game::DataStatistical::Instance()->LevelUp(level); });
        game::PlayerData::Instance().InitPlayerData();
    };
    s.sceneInit = [] { game::SceneMgr::Instance().Init(); };
    s.destroyFightScene = [] { game::SceneMgr::Instance().DestoryScene(); };
    s.initFightScene = [] { game::SceneMgr::Instance().InitFightScene(); };
    s.makeMainState = [](game::FSMSystem* fsm) { return std::make_unique<game::MainState>(fsm); };
    s.makeFightState = [](game::FSMSystem* fsm) { return std::make_unique<game::FightState>(fsm); };
    s.setCameraControl = [](bool on) {
        if (game::CameraMgr* camera = game::CameraMgr::Instance()) camera->bIsCtr(on);
    };
    s.everSaved = [] { return !game::PlayerData::Instance().Data().timeOfflineData.IsMin(); };
    s.guideFinished = [] { return game::PlayerData::Instance().Data().bGuideFinish; };
    s.savePlayer = [] { game::PlayerData::Instance().SavePlayerData(); };
    s.audioUpdate = [] {
        if (game::CAudioMgr* audio = game::CAudioMgr::Instance()) audio->OnUpdate();
    };
    game::SetGameStateQuery([] {
        game::GameMgr* mgr = game::GameMgr::Find();
        return mgr ? mgr->GetGameState() : game::EM_StateID::None;
    });
    // The UI: forms by the UIPrefab table's paths, the modal mask, and the field's form hooks.
    game::UIManager::SetPrefabLookup([](const std::string& name) -> std::optional<std::string> {
        const game::UIPrefabInfo* row = game::CTBLInfo::Instance().GetUIPrefabInfo(name);
        return row ? std::optional<std::string>(row->strPath) : std::nullopt;
    });
    s.uiInit = [] {
        if (game::UIManager* ui = game::UIManager::Instance()) ui->Init();
    };
    s.showForm = [](const std::string& name) {
        if (game::UIManager* ui = game::UIManager::Instance()) ui->ShowUI(name);
    };
    game::UIWorldProjection::Set({
        [](const glm::vec3& world) {
            engine::Camera* camera = engine::Camera::Main();
            return camera ? camera->WorldToScreenPoint(world) : glm::vec3(0.0f, 0.0f, -1.0f);
        },
        [](const glm::vec3& world) {
            engine::Camera* camera = engine::Camera::Main();
            return camera ? camera->WorldToViewportPoint(world) : glm::vec3(0.0f, 0.0f, -1.0f);
        },
    });
    s.maskShowLucency = [] {
        if (game::UIMaskPanel* mask = game::UIMaskPanel::Instance())
            mask->SetMaskState(nullptr, game::UILucencyType::Lucency);
    };
    s.maskCancel = [] {
        if (game::UIMaskPanel* mask = game::UIMaskPanel::Instance()) mask->CancelMaskState();
    };
    game::FieldUi& fieldUi = game::FieldUi::Instance();
    fieldUi.showForm = [](const std::string& name) {
        if (game::UIManager* ui = game::UIManager::Instance()) ui->ShowUI(name);
    };
    fieldUi.closeForm = [](const std::string& name) {
        if (game::UIManager* ui = game::UIManager::Instance()) ui->CloseOrReturnUI(name);
    };
    fieldUi.floatText = [](const std::string& text, const glm::vec3& world, int type) {
        if (game::UIManager* ui = game::UIManager::Instance()) ui->ShowHudFloatText(text, world, type);
    };
    StateReport::ClearProviders();
    StateReport::AddProvider(ReportField);
    StateReport::AddProvider(ReportScreens);
    static bool commandsAdded = false;
    if (!commandsAdded) {
        commandsAdded = true;
        AddScriptExtension(AddFieldScriptCommands);
        AddScriptExtension(AddScreenScriptCommands);
    }
    // Frame steps around the scene update (see the frame order in GameHost.h).
    host.preUpdate.push_back([&host] { engine::ui::ProcessInput(host.Scene()); });
    host.postFrame.push_back([] { engine::tween::Step(); });
}

}  // namespace app
