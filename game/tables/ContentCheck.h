#pragma once
// The content check: loads every design table and checks what the rows refer to, so a broken
// table is found before a player meets it. Each problem names the file, line and column of the
// row that refers and the missing or malformed thing. Run by the app's --check-content mode and at
// start-up; the table-level half needs no asset files, the asset half looks each path up.
#include <ostream>
#include <vector>

#include "game/tables/TableProblem.h"

namespace game {

class ContentCheck {
public:
    // Faults of the tables themselves: load faults, settings, and every reference from one table
    // row to another (levels, next levels, areas, weapons, units, sounds, UI rows, enemy groups).
    // Loads the catalogue and the settings first if that has not happened.
    static std::vector<TableProblem> CheckTables();
    // Referenced asset files that do not exist: model, map and UI templates (.json), clips (.wav).
    static std::vector<TableProblem> CheckAssets();
    // The audio ids the game plays by number; each needs a row in the audio table.
    static const std::vector<int>& RequiredAudioIds();
    // The UI rows the game looks up by name; each needs a row in the UI form table (a row may
    // leave its path empty until its screen ships). tests/app/FormRegistryTest.cpp holds this
    // list, the table and the registered forms to each other.
    static const std::vector<const char*>& RequiredUIRows();
};

// Prints every problem of both halves, one a line, and returns how many there are.
int RunContentCheck(std::ostream& out);

}  // namespace game
