#include "io/settings/mWinApi.h"

#include "io/common/RegularFile.h"
#include "rules/text/Text.h"

#include <QFile>
#include <algorithm>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// A value is delivered into a buffer of this many characters, its last one the NUL.
constexpr size_t kValueBuffer = 1500;

// A section or key name as it is compared: blanks around it removed, lower case.
std::string FoldedName(std::string_view name) {
    return LowerCp1252(TrimBlanks(name));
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
    size_t end = pos;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n')
        ++end;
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
    return line.substr(1, close - 1);
}

// The file's text in Windows-1252: a file with a UTF-8 or UTF-16 LE byte-order mark, or
// one that is valid UTF-8 with other than ASCII characters, is decoded as such; any other
// file is Windows-1252 already. Characters Windows-1252 lacks become "?". A UTF-8 mark
// before text that is no valid UTF-8 was put in front of a Windows-1252 file.
std::string Cp1252Text(const QByteArray& bytes) {
    const std::string_view text(bytes.constData(), static_cast<size_t>(bytes.size()));
    if (text.starts_with("\xEF\xBB\xBF")) {
        const std::string_view body = text.substr(3);
        return IsUtf8Text(body) ? FromQt(QString::fromUtf8(body.data(), static_cast<qsizetype>(body.size())))
                                : std::string(body);
    }
    if (text.starts_with("\xFF\xFE"))
        return FromQt(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                         (bytes.size() - 2) / 2));
    if (IsUtf8Text(text))
        return FromQt(QString::fromUtf8(bytes));
    return std::string(text);
}

// A settings file as its look-ups see it: per section name (folded) its keys (folded
// names) and values, sorted by name with the file's order kept among equal names. Only the
// first section of a name counts, and within it the first key of a name.
class ParsedIni {
public:
    explicit ParsedIni(std::string cp1252)
        : mText(std::move(cp1252)) {
        const std::string_view text = mText;
        Keys* current = nullptr;
        size_t pos = 0;
        while (pos < text.size()) {
            std::string_view line = NextLine(text, pos);
            if (auto name = SectionName(line)) {
                auto [it, isNew] = mSections.try_emplace(FoldedName(*name));
                current = isNew ? &it->second : nullptr;
                continue;
            }
            const size_t equals = line.find('=');
            if (current && equals != std::string_view::npos)
                current->push_back({FoldedName(line.substr(0, equals)),
                                    StripMatchingQuotes(TrimBlanks(line.substr(equals + 1)))});
        }
        for (auto& [name, keys] : mSections)
            std::stable_sort(keys.begin(), keys.end(), ByName);
    }

    std::optional<std::string_view> Value(std::string_view section, std::string_view key) const {
        const auto s = mSections.find(FoldedName(section));
        if (s == mSections.end())
            return std::nullopt;
        const Key wanted{FoldedName(key), {}};
        const auto k = std::lower_bound(s->second.begin(), s->second.end(), wanted, ByName);
        return k == s->second.end() || k->name != wanted.name ? std::nullopt : std::optional(k->value);
    }

private:
    struct Key {
        std::string name;
        std::string_view value; // lies in mText
    };
    using Keys = std::vector<Key>;
    static bool ByName(const Key& a, const Key& b) { return a.name < b.name; }

    std::string mText;
    std::unordered_map<std::string, Keys> mSections;
};

int64_t NowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The settings file parsed last, kept while the file is unchanged, so that a start that
// reads every key parses it once. Every look-up still asks the file system whether the
// file changed. A file modified within a second before it was read may be written again
// within the same time-stamp tick without its stamp changing: such a file is read again.
class ParsedIniCache {
public:
    std::shared_ptr<const ParsedIni> Get(const QString& path) {
        std::lock_guard lock(mMutex);
        const std::optional<FileStamp> stamp = StampOfRegularFile(path);
        if (!stamp)
            return nullptr;
        if (mParsed && path == mPath && *stamp == mStamp && mTrusted)
            return mParsed;
        const int64_t readAt = NowNs();
        const std::optional<RegularFileContent> content = ReadRegularFile(path);
        if (!content)
            return nullptr;
        mPath = path;
        mStamp = content->stamp;
        mTrusted = content->stamp.modifiedNs + kSettledNs <= readAt;
        mParsed = std::make_shared<const ParsedIni>(Cp1252Text(content->bytes));
        return mParsed;
    }

private:
    static constexpr int64_t kSettledNs = 1'000'000'000;
    std::mutex mMutex;
    QString mPath;
    FileStamp mStamp;
    bool mTrusted = false;
    std::shared_ptr<const ParsedIni> mParsed;
};

ParsedIniCache& Cache() {
    static ParsedIniCache cache;
    return cache;
}

QString PathOf(const std::string& folder, const std::string& fileName) {
    QString path =
        QFile::decodeName(QByteArray::fromStdString(folder.empty() ? fileName : folder + "/" + fileName));
    return path.replace('\\', '/');
}

} // namespace

namespace mWinApi {

std::string ReadIniString(const std::string& folder, const std::string& fileName, const std::string& section,
                          const std::string& key, const std::string& defaultText) {
    const std::shared_ptr<const ParsedIni> ini = Cache().Get(PathOf(folder, fileName));
    const std::optional<std::string_view> value = ini ? ini->Value(section, key) : std::nullopt;
    return ThroughBuffer(value.value_or(defaultText));
}

} // namespace mWinApi
