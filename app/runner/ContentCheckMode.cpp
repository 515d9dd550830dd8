/*
 * Gathers the problems of tables, templates, battle routes and balance design, either printed with
 * a count per group and an exit code, or returned as lines for the caller. Both ways share the
 * template walk, which loads every node tree below a fixed set of asset folders. Component types
 * must be registered before that walk, and the assets folder must be set before anything is loaded
 * from it.
 */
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
#include "game/world/BalanceDesignCheck.h"

namespace app {
namespace {

// Folders of the assets that hold templates (JSON node trees); other JSON files are data.
const char* const kTemplateFolders[] = {"Scene", "UI", "Model", "Effect"};

// Appends to the list and leaves what is already there, so a caller can gather several checks in
// one.
void CheckTemplates(std::vector<std::string>& out) {
    namespace fs = std::filesystem;
    const fs::path root = engine::Paths::AssetsDir();
    std::vector<fs::path> files;
    for (const char* folder : kTemplateFolders) {
        std::error_code ec;
        // A folder that does not exist is passed over and is not a problem in itself; the error
        // code keeps the test from throwing.
        if (!fs::is_directory(root / folder, ec)) continue;
        for (auto& entry : fs::recursive_directory_iterator(root / folder, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    auto resolver = [](const std::string& p) { return engine::Resources::LoadTemplate(p, true); };
    for (const fs::path& file : files) {
        // Turns a file into the name templates are loaded by: UI/Shop.json under the root becomes
        // "UI/Shop". The generic form has forward slashes on every platform, which the two tests
        // below rely on.
        std::string rel = fs::relative(file, root).replace_extension("").generic_string();
        // Animation clips share the folders but are data, not node trees; the UI test forms carry
        // a component that only the test binary registers.
        if (rel.find("/Anim/") != std::string::npos || rel.rfind("UI/Test/", 0) == 0) continue;
        auto t = engine::Resources::LoadTemplate(rel, true);
        if (!t) {
            // The failed load gives only a null, so the text is parsed once more just to obtain
            // the message. If that yields none, the file is reported as unreadable.
            auto text = engine::Resources::LoadFile(rel + ".json", true);
            std::string error;
            engine::Template::Parse(text.value_or(""), file.string(), &error);
            out.push_back(error.empty() ? file.string() + ": cannot be read" : error);
            continue;
        }
        for (const std::string& p : t->Check(resolver)) out.push_back(p);
    }
}

}  // namespace

// Folders are set first because the checks load from them. Each check runs even when an earlier
// one found problems, so one run shows them all.
int RunContentCheckMode(const RunnerOptions& options) {
    if (!options.assetsDir.empty()) engine::Paths::SetAssetsDir(options.assetsDir);
    if (!options.tablesFrom.empty()) game::CTBLInfo::SetSpreadsheetFolder(options.tablesFrom);
    engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    RegisterAllComponents();
    const int tableProblems = game::RunContentCheck(std::cout);
    std::vector<std::string> templates;
    CheckTemplates(templates);
    for (const std::string& line : templates) std::cout << line << "\n";
    std::cout << "templates: " << templates.size() << " problem" << (templates.size() == 1 ? "" : "s") << "\n";
    // Every level's route built and walked over.
    const std::vector<game::TableProblem> routes = game::CheckBattleRoutes();
    for (const game::TableProblem& p : routes) std::cout << p.ToString() << "\n";
    std::cout << "battle routes: " << routes.size() << " problem" << (routes.size() == 1 ? "" : "s") << "\n";
    const std::vector<game::TableProblem> design = game::CheckBalanceDesign(game::CTBLInfo::Instance());
    for (const game::TableProblem& p : design) std::cout << p.ToString() << "\n";
    std::cout << "balance design: " << design.size() << " problem" << (design.size() == 1 ? "" : "s") << "\n";
    // A single problem in any of the four groups makes the exit code 1.
    return tableProblems == 0 && templates.empty() && routes.empty() && design.empty() ? 0 : 1;
}

// Returns the lines in the order of the checks: tables, assets, templates, routes. The balance
// design is not among them, so a design problem fails the check mode above but does not appear
// here.
std::vector<std::string> CollectContentProblems(bool tablesOnly) {
    std::vector<std::string> lines;
    std::vector<game::TableProblem> tables = game::ContentCheck::CheckTables();
    for (const auto& p : tables) lines.push_back(p.ToString());
    // Leaves before the assets, templates and routes are touched, which is what makes this form
    // cheap.
    if (tablesOnly) return lines;
    std::vector<game::TableProblem> assets = game::ContentCheck::CheckAssets();
    for (const auto& p : assets) lines.push_back(p.ToString());
    CheckTemplates(lines);
    // A route with no road to walk would hold a battle forever; the start checks them with the
    // templates they are made of.
    for (const auto& p : game::CheckBattleRoutes()) lines.push_back(p.ToString());
    return lines;
}

}  // namespace app
