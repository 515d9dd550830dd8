#include "app/runner/ContentCheckMode.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/runner/GameWiring.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/res/Resources.h"
#include "engine/scene/Template.h"
#include "game/battle/RouteCheck.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/ContentCheck.h"

namespace app {
namespace {

// Folders of the assets that hold templates (JSON node trees); other JSON files are data.
const char* const kTemplateFolders[] = {"Scene", "UI", "Model", "Effect"};

int CheckTemplates(std::ostream& out) {
    namespace fs = std::filesystem;
    const fs::path root = engine::Paths::AssetsDir();
    std::vector<fs::path> files;
    for (const char* folder : kTemplateFolders) {
        std::error_code ec;
        if (!fs::is_directory(root / folder, ec)) continue;
        for (auto& entry : fs::recursive_directory_iterator(root / folder, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    int problems = 0;
    auto resolver = [](const std::string& p) { return engine::Resources::LoadTemplate(p, true); };
    for (const fs::path& file : files) {
        std::string rel = fs::relative(file, root).replace_extension("").generic_string();
        // Animation clips share the folders but are data, not node trees; the UI test forms carry
        // a component that only the test binary registers.
        if (rel.find("/Anim/") != std::string::npos || rel.rfind("UI/Test/", 0) == 0) continue;
        auto t = engine::Resources::LoadTemplate(rel, true);
        if (!t) {
            auto text = engine::Resources::LoadFile(rel + ".json", true);
            std::string error;
            engine::Template::Parse(text.value_or(""), file.string(), &error);
            out << error << "\n";
            ++problems;
            continue;
        }
        for (const std::string& p : t->Check(resolver)) {
            out << p << "\n";
            ++problems;
        }
    }
    return problems;
}

}  // namespace

int RunContentCheckMode(const RunnerOptions& options) {
    if (!options.assetsDir.empty()) engine::Paths::SetAssetsDir(options.assetsDir);
    if (!options.tablesFrom.empty()) game::CTBLInfo::SetSpreadsheetFolder(options.tablesFrom);
    engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    RegisterAllComponents();
    const int tableProblems = game::RunContentCheck(std::cout);
    const int templateProblems = CheckTemplates(std::cout);
    const std::vector<game::TableProblem> routes = game::CheckBattleRoutes();
    for (const game::TableProblem& p : routes) std::cout << p.ToString() << "\n";
    std::cout << "battle routes: " << routes.size() << " problem" << (routes.size() == 1 ? "" : "s") << "\n";
    std::cout << "templates: " << templateProblems << " problem" << (templateProblems == 1 ? "" : "s") << "\n";
    return tableProblems + templateProblems + routes.size() == 0 ? 0 : 1;
}

}  // namespace app
