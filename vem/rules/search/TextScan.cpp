#include "rules/search/TextScan.h"

#include <cstdint>
#include <cstring>

namespace {

using Bytes = unsigned char __attribute__((vector_size(16)));
constexpr size_t kBreedte = sizeof(Bytes);

Bytes Everywhere(char c) {
    Bytes b;
    for (size_t k = 0; k < kBreedte; ++k)
        b[k] = static_cast<unsigned char>(c);
    return b;
}

} // namespace

// Only places whose first and last byte both match are compared whole: a comparison of
// sixteen places at once on either end, and one test of the outcome.
size_t FindPiece(std::string_view text, std::string_view piece, size_t from) {
    const size_t n = text.size(), lengte = piece.size();
    if (from > n || lengte > n - from)
        return std::string_view::npos;
    if (lengte < 2)
        return text.find(piece, from);
    const char* const s = text.data();
    const Bytes eerste = Everywhere(piece.front()), laatste = Everywhere(piece.back());
    size_t i = from;
    for (; i + lengte - 1 + kBreedte <= n; i += kBreedte) {
        Bytes begin, eind;
        std::memcpy(&begin, s + i, kBreedte);
        std::memcpy(&eind, s + i + lengte - 1, kBreedte);
        const Bytes beide = (Bytes)((begin == eerste) & (eind == laatste));
        uint64_t helften[2];
        std::memcpy(helften, &beide, kBreedte);
        for (size_t h = 0; h < 2; ++h)
            for (uint64_t bits = helften[h]; bits != 0;) {
                const unsigned byte = static_cast<unsigned>(__builtin_ctzll(bits)) / 8;
                const size_t plek = i + h * 8 + byte;
                if (std::memcmp(s + plek + 1, piece.data() + 1, lengte - 2) == 0)
                    return plek;
                bits &= ~(uint64_t{0xFF} << (byte * 8));
            }
    }
    return text.find(piece, i);
}
