#pragma once
// A record's columns as a table: each column's name and the field it fills, read for every row
// of a loaded table. One list per record replaces one hand-written reader per table.
//   const TableColumns<AudioInfo> columns = {{"Id", &AudioInfo::nId}, {"Loop", &AudioInfo::bLoop}};
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "game/tables/CTBLLoader.h"

namespace game {

template <class R>
struct TableColumn {
    // A bool field reads an int column that is on when it holds 1.
    using Field = std::variant<int R::*, float R::*, std::string R::*, bool R::*>;
    const char* name;
    Field field;
    // A column a table may leave out (the English beside a text): no problem, the field stays empty.
    bool optional = false;
};

template <class R>
using TableColumns = std::vector<TableColumn<R>>;

// The record of the loader's current row.
template <class R>
R ReadTableRow(CTBLLoader& loader, const TableColumns<R>& columns) {
    R record;
    for (const TableColumn<R>& c : columns) {
        if (c.optional && loader.ColumnIndex(c.name) < 0) continue;
        std::visit(
            [&](auto field) {
                using T = std::remove_reference_t<decltype(record.*field)>;
                if constexpr (std::is_same_v<T, int>)
                    record.*field = loader.GetIntByName(c.name);
                else if constexpr (std::is_same_v<T, float>)
                    record.*field = loader.GetFloatByName(c.name);
                else if constexpr (std::is_same_v<T, bool>)
                    record.*field = loader.GetIntByName(c.name) == 1;
                else
                    record.*field = loader.GetStringByName(c.name);
            },
            c.field);
    }
    return record;
}

}  // namespace game
