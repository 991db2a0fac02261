#include "rules/matching/TextWords.h"

#include "rules/text/Accents.h"
#include "rules/text/Text.h"

#include <array>

namespace Matching {

namespace {

constexpr bool IsWordByte(unsigned char c) {
    if (c < 0x80)
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // From 0xC0 up Windows-1252 holds letters, but for the multiplication sign 0xD7 and the
    // division sign 0xF7; the single bytes named here are the letters below that range, such as S
    // and Z with a caron.
    return (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A ||
           c == 0x9C || c == 0x9E || c == 0x9F;
}

constexpr bool IsApostrophe(unsigned char c) {
    return c == '\'' || c == 0x91 || c == 0x92 || c == 0xB4 || c == '`';
}

// What each byte is to a word: part of it, an apostrophe (left out inside a word), or
// neither.
enum ByteKind : uint8_t { Other, Letter, Apostrophe };
constexpr std::array<ByteKind, 256> kByteKinds = [] {
    std::array<ByteKind, 256> t{};
    for (unsigned c = 0; c < 256; ++c)
        t[c] = IsWordByte(static_cast<unsigned char>(c))     ? Letter
               : IsApostrophe(static_cast<unsigned char>(c)) ? Apostrophe
                                                             : Other;
    return t;
}();

// Each byte in lower case.
const std::array<char, 256>& LowerCase() {
    // Filled on the first call; C++ lets one thread fill it while others wait, which scanners
    // running on several threads need.
    static const std::array<char, 256> tabel = [] {
        std::array<char, 256> t{};
        for (unsigned c = 0; c < 256; ++c)
            t[c] = LowerCp1252(static_cast<char>(c));
        return t;
    }();
    return tabel;
}

} // namespace

void WordScanner::Start(std::string_view cp1252) {
    mText = cp1252;
    mAt = 0;
    if (mLowered.size() < mText.size())
        mLowered.resize(mText.size()); // room for any word of the text
}

bool WordScanner::Next() {
    const auto kind = [&](size_t p) {
        return kByteKinds[static_cast<unsigned char>(mText[p])];
    };
    while (mAt < mText.size() && kind(mAt) != Letter)
        ++mAt;
    if (mAt == mText.size())
        return false;
    mBegin = static_cast<uint32_t>(mAt);
    mLetters = 0;
    mAscii = true;
    const std::array<char, 256>& lower = LowerCase();
    // An apostrophe is skipped only with a letter right after it: "baby's" goes on to "babys",
    // while in "baby' s" the word ends before the apostrophe.
    for (; mAt < mText.size(); ++mAt) {
        const ByteKind k = kind(mAt);
        const auto c = static_cast<unsigned char>(mText[mAt]);
        if (k == Letter) {
            mLowered[mLetters++] = lower[c];
            mAscii = mAscii && c < 0x80;
        } else if (k != Apostrophe || mAt + 1 == mText.size() || kind(mAt + 1) != Letter) {
            break;
        }
    }
    // Counted in the text, skipped apostrophes included: "baby's" has length 6 but 5 letters.
    mLength = static_cast<uint32_t>(mAt) - mBegin;
    if (!mAscii)
        mFolded = WithoutAccents(Lowered());
    return true;
}

std::vector<TextWord> SplitWords(std::string_view cp1252) {
    std::vector<TextWord> woorden;
    WordScanner scanner(cp1252);
    while (scanner.Next())
        woorden.push_back({std::string(scanner.Lowered()), std::string(scanner.Folded()), scanner.Begin(),
                           scanner.Length()});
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
