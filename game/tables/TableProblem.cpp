/*
 * Builds the one-line text of a problem; a column is shown only after a known line.
 */
#include "game/tables/TableProblem.h"

namespace game {

std::string TableProblem::ToString() const {
    std::string text = file;
    if (line > 0) {
        text += ":" + std::to_string(line);
        if (column > 0) text += ":" + std::to_string(column);
    }
    return text + ": " + message;
}

}  // namespace game
