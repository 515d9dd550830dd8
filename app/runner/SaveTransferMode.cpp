/*
 * Moves a save between the store of a data folder and one line of text, in a file or on the
 * standard streams. RunSaveTransferMode settles the folder, locks it, opens and installs the store
 * and loads the tables before it hands over to Export or Import, since both work on what those
 * steps set up.
 */
#include "app/runner/SaveTransferMode.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/runner/DataFolderLock.h"
#include "app/runner/GameStore.h"
#include "engine/core/Paths.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "game/player/PlayerData.h"
#include "game/player/SaveTransfer.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"

namespace app {
namespace {

// An absent record and an empty one are refused alike, before the target file is opened, so a
// failed export leaves an older file there as it was.
int Export(const std::string& file) {
    auto record = engine::Prefs::Get().GetString(game::PlayerData::DATA_PLAYERINFO);
    if (!record || record->empty()) {
        std::cerr << "there is no save to export in " << engine::Paths::DataDir() << "\n";
        return 1;
    }
    const std::string line = game::SaveTransfer::ExportLine(*record) + "\n";
    if (file == "-") {
        std::cout << line;
        return 0;
    }
    std::ofstream out(file, std::ios::binary);
    // The flush pushes the buffered bytes out while the result can still be tested; a full disk
    // would otherwise show up first in the destructor, which reports nothing.
    if (!(out << line) || !out.flush()) {
        std::cerr << "cannot write " << file << "\n";
        return 1;
    }
    std::cout << "the save is exported to " << file << "\n";
    return 0;
}

int Import(const std::string& file) {
    std::stringstream text;
    if (file == "-") {
        // With no input at all this insertion sets the failbit of `text`, but str() still gives an
        // empty string, which goes to Decode like other text.
        text << std::cin.rdbuf();
    } else {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::cerr << "cannot read " << file << "\n";
            return 1;
        }
        text << in.rdbuf();
    }
    game::SaveTransfer::Decoded decoded = game::SaveTransfer::Decode(text.str());
    std::string error, kept;
    // Decode's result is not tested here: a text that cannot be used has to come back as false
    // from Store, with the reason in `error`.
    if (!game::SaveTransfer::Store(decoded, &error, &kept)) {
        std::cerr << file << ": " << error << "; nothing was replaced\n";
        return 1;
    }
    std::cout << "the save is imported from " << file;
    for (const std::string& member : decoded.listRepaired) std::cout << "; repaired " << member;
    if (!kept.empty()) std::cout << "; the record it replaced is kept under \"" << kept << "\"";
    std::cout << "\n";
    return 0;
}

}  // namespace

int RunSaveTransferMode(const RunnerOptions& o) {
    // Must come before DataDir() is read: the lock and the store path below are both built from
    // that answer.
    if (!o.dataDir.empty()) engine::Paths::SetDataDir(o.dataDir);
    const std::string dataDir = engine::Paths::DataDir();
    if (!engine::Paths::EnsureDir(dataDir)) {
        std::cerr << "cannot create the data folder " << dataDir << "\n";
        return 2;
    }
    // The store is written (an import, a rebuild at open): a running game must not save over
    // it, nor it over the game, so the command holds the folder as a game does.
    DataFolderLock lock;
    std::string error;
    if (!lock.Acquire(dataDir, &error)) {
        std::cerr << error << "\n";
        return 2;
    }
    engine::StoreOpened opened;
    auto store = OpenGameStore(dataDir + "/prefs.sqlite", &error, &opened);
    if (!store) {
        std::cerr << error << "\n";
        return 2;
    }
    // A recovered store is a notice, not a failure. It goes to stderr because stdout may be
    // carrying the exported line.
    if (!opened.recovered.empty()) std::cerr << opened.recovered << "\n";
    engine::Prefs::Install(std::move(store));
    // The import is checked against the shipped tables, as a loaded save is.
    game::CTBLInfo::Instance().Init();
    game::Constants::InitSystemConfig();
    // Export wins when both options are given. With neither, Import gets an empty file name, which
    // cannot be opened, and returns 1.
    return o.exportSave.empty() ? Import(o.importSave) : Export(o.exportSave);
}

}  // namespace app
