/*
 * Ties the simulated advert network to the script runner in both directions: a command changes how
 * the network answers, and a provider writes the advert service's state into each state report.
 * The two share nothing here; the report asks the service afresh each time it is built.
 */
#include "app/runner/AdScriptCommands.h"

#include <charconv>
#include <cmath>

#include "app/runner/ScriptNumbers.h"
#include "app/runner/ScriptRunner.h"
#include "app/runner/StateReport.h"
#include "game/services/AdSdkMgr.h"
#include "game/services/SimulatedAdNetwork.h"

namespace app {

void AddAdScriptCommands(ScriptRunner& runner, GameHost&) {
    runner.Define("ad", [](const std::vector<std::string>& a, std::string& why) {
        if (a.empty() || a.size() > 2) return 2;
        auto mode = game::SimulatedAdNetwork::ModeByName(a[0]);
        if (!mode) {
            why = "modes: complete, close-early, fail, no-fill, manual";
            return 2;
        }
        // Stays empty when no second argument is given, so the override can tell "no watch time
        // named" from a time of zero.
        std::optional<float> watch;
        if (a.size() == 2) {
            const auto s = ScriptNumbers::Seconds(a[1], ScriptNumbers::kMaxFrameSeconds, why);
            if (!s) return 2;
            watch = static_cast<float>(*s);
        }
        game::SimulatedAdNetwork::OverrideMode(*mode, watch);
        return 0;
    });
}

void AddAdStateProvider() {
    StateReport::AddProvider([](nlohmann::ordered_json& state) {
        nlohmann::ordered_json ads = nlohmann::ordered_json::object();
        // Instance() is only called once the service is known to exist; without it every type
        // reads "none" and showing is "".
        game::AdSdkMgr* sdk = game::AdSdkMgr::IsInstanceValid() ? game::AdSdkMgr::Instance() : nullptr;
        for (int i = game::kAdTypeFirst; i <= game::kAdTypeLast; ++i) {
            auto type = static_cast<game::EM_AdType>(i);
            ads[game::AdTypeName(type)] = sdk ? sdk->AdState(type) : "none";
        }
        ads["showing"] = sdk && sdk->IsShowing() ? game::AdTypeName(sdk->ShowingType()) : "";
        state["ads"] = ads;
    });
}

}  // namespace app
