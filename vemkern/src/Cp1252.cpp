/*
 * Lowers Windows-1252 text without a locale, by a 256-entry table built at compile time. The
 * string form sizes its result and lets the buffer form fill it, which computes blocks of sixteen
 * by character range and takes the remaining bytes from the table. Both ways must agree, so a
 * change to the table needs the same change in the ranges.
 */
#include <vemkern/Cp1252.h>

#include <array>
#include <cstddef>
#include <cstring>

namespace vemkern {

namespace {

constexpr std::array<unsigned char, 256> MakeLowerCaseTable() {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = static_cast<unsigned char>(c);
    for (int c = 'A'; c <= 'Z'; ++c)
        table[c] = static_cast<unsigned char>(c + 32);
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7)
            table[c] = static_cast<unsigned char>(c + 32);
    table[0x8A] = 0x9A;
    table[0x8C] = 0x9C;
    table[0x8E] = 0x9E;
    table[0x9F] = 0xFF;
    return table;
}

constexpr std::array<unsigned char, 256> kLowerCase = MakeLowerCaseTable();

} // namespace

char LowerCp1252(char c) {
    // char may be signed; the cast keeps a byte such as 0xC9 from becoming a negative index.
    return static_cast<char>(kLowerCase[static_cast<unsigned char>(c)]);
}

// Sixteen characters at a time where it can (the program lowers every record text of the
// classification at load): what each character gets added, by its range, as in the table.
void LowerCp1252Into(std::string_view text, char* out) {
    using Bytes = unsigned char __attribute__((vector_size(16)));
    using Mask = signed char __attribute__((vector_size(16)));
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    auto* to = reinterpret_cast<unsigned char*>(out);
    std::size_t i = 0;
    for (; i + sizeof(Bytes) <= text.size(); i += sizeof(Bytes)) {
        Bytes u;
        std::memcpy(&u, in + i, sizeof u);
        // Unsigned subtraction wraps, so one comparison tests both ends of a range: '@' gives 255
        // and fails < 26, 'Z' gives 25 and passes.
        const Bytes fromA = u - static_cast<unsigned char>('A');
        const Bytes fromC0 = u - static_cast<unsigned char>(0xC0);
        const Mask plain = (fromA < 26) | ((fromC0 < 0x1F) & (u != 0xD7));
        const Mask caron = (u == 0x8A) | (u == 0x8C) | (u == 0x8E);
        const Mask ydiaeresis = u == 0x9F;
        // A true mask byte has all bits set, so each & leaves the distance or 0, and no two masks
        // overlap: 0xC9 gains 0x20 and becomes 0xE9.
        const Bytes lowered = u + (Bytes)(plain & 0x20) + (Bytes)(caron & 0x10) + (Bytes)(ydiaeresis & 0x60);
        std::memcpy(to + i, &lowered, sizeof lowered);
    }
    for (; i < text.size(); ++i)
        to[i] = kLowerCase[in[i]];
}

std::string LowerCp1252(std::string_view text) {
    std::string lowered(text.size(), '\0');
    LowerCp1252Into(text, lowered.data());
    return lowered;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

} // namespace vemkern
