#include "rules/matching/TextWords.h"

#include "rules/common/Text.h"
#include "rules/search/Accents.h"

namespace Matching {

namespace {

bool IsWordByte(unsigned char c) {
    if (c < 0x80)
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A ||
           c == 0x9C || c == 0x9E || c == 0x9F;
}

bool IsApostrophe(unsigned char c) { return c == '\'' || c == 0x91 || c == 0x92 || c == 0xB4 || c == '`'; }

} // namespace

std::vector<TextWord> SplitWords(std::string_view cp1252) {
    std::vector<TextWord> woorden;
    size_t i = 0;
    const auto byte = [&](size_t p) { return static_cast<unsigned char>(cp1252[p]); };
    while (i < cp1252.size()) {
        while (i < cp1252.size() && !IsWordByte(byte(i)))
            ++i;
        const size_t begin = i;
        std::string woord;
        while (i < cp1252.size()) {
            if (IsWordByte(byte(i)))
                woord.push_back(cp1252[i++]);
            else if (IsApostrophe(byte(i)) && i + 1 < cp1252.size() && IsWordByte(byte(i + 1)) && !woord.empty())
                ++i;
            else
                break;
        }
        if (woord.empty())
            continue;
        TextWord w;
        w.lowered = LowerCp1252(woord);
        w.folded = WithoutAccents(w.lowered);
        w.begin = static_cast<uint32_t>(begin);
        w.length = static_cast<uint32_t>(i - begin);
        woorden.push_back(std::move(w));
    }
    return woorden;
}

std::vector<std::string> FoldedWords(std::string_view cp1252) {
    std::vector<std::string> woorden;
    for (TextWord& w : SplitWords(cp1252))
        woorden.push_back(std::move(w.folded));
    return woorden;
}

std::string TypedCp1252(std::string_view text) {
    return IsUtf8Text(text) ? Cp1252FromUtf8(text).text : std::string(text);
}

} // namespace Matching
