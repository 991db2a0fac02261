#include <vemkern/Cp1252.h>

#include <array>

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
    return static_cast<char>(kLowerCase[static_cast<unsigned char>(c)]);
}

void LowerCp1252Into(std::string_view text, char* out) {
    for (char c : text)
        *out++ = LowerCp1252(c);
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
