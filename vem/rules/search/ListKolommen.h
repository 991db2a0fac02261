#pragma once

#include <vemkern/RecordLists.h>

#include <cstdint>
#include <string>

// The seven columns of the list of educations, 1-based: VEM code, education number,
// sequence number, name, main name, education+sequence number, field+level part.
namespace ListKolommen {

inline constexpr int kAantal = 7;

// Column `column` of education k (1-based) of the synonym list; an empty text for a column
// outside 1 to 7.
const std::string& Tekst(const vemkern::CSynoniemList& list, int32_t k, int column);

} // namespace ListKolommen
