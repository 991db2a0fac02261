#include "rules/search/TextScan.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Only places whose first and last byte both match are compared whole: the bytes of 32
// places at once are compared on either end, and one test tells whether any place is left.
size_t FindPiece(std::string_view text, std::string_view piece, size_t from) {
    const size_t n = text.size(), lengte = piece.size();
    if (from > n || lengte > n - from)
        return std::string_view::npos;
    size_t i = from;
#if defined(__SSE2__)
    if (lengte >= 2) {
        const char* const s = text.data();
        const __m128i eerste = _mm_set1_epi8(piece.front()), laatste = _mm_set1_epi8(piece.back());
        const auto plekken = [&](const char* p) {
            const __m128i begin = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i eind = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + lengte - 1));
            return static_cast<uint32_t>(_mm_movemask_epi8(
                _mm_and_si128(_mm_cmpeq_epi8(begin, eerste), _mm_cmpeq_epi8(eind, laatste))));
        };
        for (; i + lengte - 1 + 32 <= n; i += 32) {
            uint32_t bits = plekken(s + i) | plekken(s + i + 16) << 16;
            for (; bits != 0; bits &= bits - 1) {
                const size_t plek = i + static_cast<size_t>(__builtin_ctz(bits));
                if (std::memcmp(s + plek + 1, piece.data() + 1, lengte - 2) == 0)
                    return plek;
            }
        }
    }
#endif
    return text.find(piece, i);
}
