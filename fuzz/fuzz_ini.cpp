// Feeds arbitrary bytes as a settings file, with an arbitrary section and key, to the INI
// look-up and compares its answer with a reference read of the same rules: the file is cut
// into sections first, the first section of the name is searched for the first line whose
// key matches. Input: byte 1 the section's length (0-15), byte 2 the key's (0-15), then
// the section, the key and the file. Blanks around the names asked for do not count.

#define VEM_FUZZ_TARGET "fuzz_ini"
#include "FuzzSupport.h"

#include "io/settings/mWinApi.h"
#include "rules/text/Text.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using fuzzsupport::Require;

constexpr std::string_view kDefault = "LEEG";

struct Input {
    std::string section;
    std::string key;
    std::string file;
};

Input Split(const uint8_t* data, std::size_t size) {
    Input in;
    const char* bytes = reinterpret_cast<const char*>(data);
    std::size_t pos = std::min<std::size_t>(size, 2);
    const std::size_t sectionLength = size > 0 ? std::min<std::size_t>(data[0] % 16, size - pos) : 0;
    in.section.assign(bytes + pos, sectionLength);
    pos += sectionLength;
    const std::size_t keyLength = size > 1 ? std::min<std::size_t>(data[1] % 16, size - pos) : 0;
    in.key.assign(bytes + pos, keyLength);
    pos += keyLength;
    in.file.assign(bytes + pos, size - pos);
    return in;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(begin, i - begin));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        begin = i + 1;
    }
    if (begin < text.size())
        lines.push_back(text.substr(begin));
    return lines;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerCp1252(x) == LowerCp1252(y);
           });
}

struct Section {
    std::string_view name;
    std::vector<std::string_view> lines;
};

std::vector<Section> Sections(std::string_view text) {
    std::vector<Section> sections;
    for (std::string_view line : Lines(text)) {
        const std::string_view trimmed = TrimBlanks(line);
        const std::size_t close = trimmed.rfind(']');
        if (!trimmed.empty() && trimmed.front() == '[' && close != std::string_view::npos && close > 0)
            sections.push_back({TrimBlanks(trimmed.substr(1, close - 1)), {}});
        else if (!sections.empty())
            sections.back().lines.push_back(line);
    }
    return sections;
}

// The file's text as the look-up reads it: after a UTF-8 or UTF-16 LE byte-order mark, or
// when it is UTF-8 with other than ASCII, decoded and written in Windows-1252; a UTF-8
// mark before bytes that are no valid UTF-8 stands before Windows-1252 text.
std::string Decoded(const std::string& file) {
    const QByteArray bytes = QByteArray::fromStdString(file);
    if (file.starts_with("\xEF\xBB\xBF"))
        return Utf8FactsOf(std::string_view(file).substr(3)).valid ? FromQt(QString::fromUtf8(bytes.mid(3)))
                                                                   : file.substr(3);
    if (file.starts_with("\xFF\xFE"))
        return FromQt(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                         (bytes.size() - 2) / 2));
    return IsUtf8Text(file) ? FromQt(QString::fromUtf8(bytes)) : file;
}

std::string Reference(const Input& in) {
    std::optional<std::string_view> value;
    const std::string text = Decoded(in.file);
    for (const Section& section : Sections(text)) {
        if (!SameIgnoringCase(section.name, TrimBlanks(in.section)))
            continue;
        for (std::string_view line : section.lines) {
            const std::size_t equals = line.find('=');
            if (equals != std::string_view::npos &&
                SameIgnoringCase(TrimBlanks(line.substr(0, equals)), TrimBlanks(in.key))) {
                value = TrimBlanks(line.substr(equals + 1));
                break;
            }
        }
        break;
    }
    std::string_view result = value ? *value : kDefault;
    if (result.size() >= 2 && (result.front() == '"' || result.front() == '\'') &&
        result.back() == result.front())
        result = result.substr(1, result.size() - 2);
    result = result.substr(0, std::min<std::size_t>(result.find('\0'), 1499));
    return std::string(result);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Input in = Split(data, size);
    fuzzsupport::WriteInputFile(in.file);
    const std::string got =
        mWinApi::ReadIniString("", fuzzsupport::InputFileName(), in.section, in.key, std::string(kDefault));
    Require(got.size() <= 1499, "a value longer than the buffer");
    Require(got.find('\0') == std::string::npos, "a value with a NUL");
    Require(got == Reference(in), "the look-up disagrees with the reference");
    std::string upper = in.section;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; });
    Require(mWinApi::ReadIniString("", fuzzsupport::InputFileName(), upper, in.key, std::string(kDefault)) ==
                got,
            "the section's letter case counts");
    return 0;
}
