/*
 * Checks the column number before casting it to a field, so 0 and 8 both give empty text.
 */
#include "rules/search/ListKolommen.h"

namespace ListKolommen {

std::string_view Tekst(const vemkern::CSynoniemList& list, int32_t k, int column) {
    if (column < 1 || column > kAantal)
        return {};
    return list.View(k, static_cast<vemkern::CSynoniemList::Field>(column - 1));
}

} // namespace ListKolommen
