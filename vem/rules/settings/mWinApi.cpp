#include "rules/settings/mWinApi.h"

#include "rules/common/ProgramFolder.h"
#include "rules/common/Text.h"

#include <QFile>
#include <optional>
#include <string_view>

namespace {

// A value is delivered into a buffer of this many characters, its last one the NUL.
constexpr size_t kValueBuffer = 1500;

bool SameName(std::string_view fileName, std::string_view wanted) {
    if (fileName.size() != wanted.size())
        return false;
    for (size_t i = 0; i < fileName.size(); ++i)
        if (LowerCp1252(fileName[i]) != LowerCp1252(wanted[i]))
            return false;
    return true;
}

std::string_view StripMatchingQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// What survives of a text delivered into the value buffer: at most 1499 characters, up
// to the first NUL.
std::string ThroughBuffer(std::string_view text) {
    text = text.substr(0, std::min(text.find('\0'), kValueBuffer - 1));
    return std::string(text);
}

// The next line of text from pos on; a line ends at CR LF, LF or a lone CR.
std::string_view NextLine(std::string_view text, size_t& pos) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos)
        end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end;
    if (pos < text.size() && text[pos] == '\r')
        ++pos;
    if (pos < text.size() && text[pos] == '\n')
        ++pos;
    return line;
}

// The name between "[" and the last "]" of a section line, or nothing for other lines.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = TrimBlanks(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    size_t close = line.rfind(']');
    if (close == std::string_view::npos || close == 0)
        return std::nullopt;
    return TrimBlanks(line.substr(1, close - 1));
}

// The value of key in the first section named section; nothing when either is absent.
std::optional<std::string_view> LookUp(std::string_view text, std::string_view section,
                                       std::string_view key) {
    bool inSection = false;
    size_t pos = 0;
    while (pos < text.size()) {
        std::string_view line = NextLine(text, pos);
        if (auto name = SectionName(line)) {
            if (inSection)
                return std::nullopt; // only the first section of the name counts
            inSection = SameName(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        size_t equals = line.find('=');
        if (equals != std::string_view::npos && SameName(TrimBlanks(line.substr(0, equals)), key))
            return StripMatchingQuotes(TrimBlanks(line.substr(equals + 1)));
    }
    return std::nullopt;
}

std::optional<QByteArray> ReadWholeFile(const std::string& path) {
    QFile file(ToQt(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

namespace mWinApi {

std::string ReadIniString(const std::string& folder, const std::string& fileName, const std::string& section,
                          const std::string& key, const std::string& defaultText) {
    const std::string path = NativePath(folder.empty() ? fileName : folder + "/" + fileName);
    const std::optional<QByteArray> content = ReadWholeFile(path);
    if (!content)
        return ThroughBuffer(defaultText);
    const std::string_view text(content->constData(), static_cast<size_t>(content->size()));
    const std::optional<std::string_view> value = LookUp(text, section, key);
    return ThroughBuffer(value ? *value : std::string_view(defaultText));
}

} // namespace mWinApi
