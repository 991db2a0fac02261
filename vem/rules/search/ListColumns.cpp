/*
 * Turns 1-based column numbers into list fields, with the range test before the cast so that no
 * invalid Field is formed.
 */
#include "rules/search/ListColumns.h"

namespace ListColumns {

std::string_view Text(const vemkern::CSynoniemList& list, int32_t k, int column) {
    if (column < 1 || column > kAantal)
        return {};
    return list.View(k, static_cast<vemkern::CSynoniemList::Field>(column - 1));
}

void Texts(const vemkern::CSynoniemList& list, int32_t k, std::span<std::string_view> columns) {
    list.Views(k, columns);
}

} // namespace ListColumns
