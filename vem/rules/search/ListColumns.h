#pragma once

#include <vemkern/RecordLists.h>

#include <cstdint>
#include <span>
#include <string_view>

// The seven columns of the list of educations, 1-based: VEM code, education number,
// sequence number, name, main name, education+sequence number, field+level part.
namespace ListColumns {

inline constexpr int kAantal = 7;

// Column `column` of education k (1-based) of the synonym list, in place (valid while the
// list lives); an empty text for a column outside 1 to 7. Column c is field c - 1.
std::string_view Text(const vemkern::CSynoniemList& list, int32_t k, int column);
// Columns 1 to columns.size() of education k at once (empty beyond column 7).
void Texts(const vemkern::CSynoniemList& list, int32_t k, std::span<std::string_view> columns);

} // namespace ListColumns
