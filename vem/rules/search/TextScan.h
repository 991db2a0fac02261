#pragma once

#include <cstddef>
#include <string_view>

// The first place at or after `from` where `piece` occurs in `text` (bytes compared as they
// are), or std::string_view::npos; as text.find(piece, from), 32 places at a time where
// the processor has SSE2.
size_t FindPiece(std::string_view text, std::string_view piece, size_t from = 0);
