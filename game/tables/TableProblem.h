#pragma once
// One fault found in a design table: where it is (file, 1-based line and column; 0 when not
// known) and what is wrong. The loader, the catalogue and the content check all speak this form,
// so a designer gets every problem as "file:line:column: message".
#include <string>

namespace game {

struct TableProblem {
    std::string file;     // the table's file (or the resource path of a missing one)
    int line = 0;         // 1-based line of the text file, or row of the spreadsheet
    int column = 0;       // 1-based cell index
    std::string message;  // what is wrong, naming the column and the offending text

    std::string ToString() const;
};

}  // namespace game
