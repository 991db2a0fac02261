#include "rules/startup/StartupCheck.h"

#include "rules/paths/ProgramFolder.h"
#include "rules/settings/SettingsTexts.h"
#include "rules/startup/CFiles.h"
#include "rules/text/Text.h"

#include <QStringList>
#include <charconv>
#include <cmath>
#include <limits>

namespace StartupCheck {

namespace {

using K = SettingsTexts::KeyIndex;

// The required files in index order (1 to 26): folder key and file key.
constexpr std::pair<K, K> kRequired[kRequiredFiles] = {
    {K::kPADTekstBestanden, K::kFileClassificatieSchema},
    {K::kPADTekstBestanden, K::kFilePublicatiePDF},
    {K::kPADTekstBestanden, K::kFilePublicatieWord},
    {K::kPADTekstBestanden, K::kFileWijzigingen},
    {K::kPADTekstBestanden, K::kFileAggregatieschema},
    {K::kPADTekstBestanden, K::kFileISCED},
    {K::kPADTekstBestanden, K::kFileNiveau},
    {K::kPADTekstBestanden, K::kFileSubNiveau},
    {K::kPADTekstBestanden, K::kFileSector},
    {K::kPADTekstBestanden, K::kFileSubSector},
    {K::kPADTekstBestanden, K::kFileRubrieksGroep},
    {K::kPADTekstBestanden, K::kFileRubriek},
    {K::kPadProgBestanden, K::kFileOpleidingenApplicatie},
    {K::kPadProgBestanden, K::kFileNiveauSubniveauApplicatie},
    {K::kPADTekstBestanden, K::kFileAfkortingen},
    {K::kPADTekstBestanden, K::kFileHelp},
    {K::kPADTekstBestanden, K::kFileTypeOpleiding},
    {K::kPADTekstBestanden, K::kFileISCEDVariabelen},
    {K::kPADTekstBestanden, K::kFileRecordindelingen},
    {K::kPADTekstBestanden, K::kFileToelichting},
    {K::kPadProgBestanden, K::kFileNiveauApplicatie},
    {K::kPadProgBestanden, K::kFileSubNiveauApplicatie},
    {K::kPadProgBestanden, K::kFileSectorApplicatie},
    {K::kPadProgBestanden, K::kFileSubSectorApplicatie},
    {K::kPadProgBestanden, K::kFileRubrieksGroepApplicatie},
    {K::kPadProgBestanden, K::kFileRubriekApplicatie},
};

const QString kCrLf = QStringLiteral("\r\n");

// CR LF, " - " and the line for each file: every file on a line of its own.
QString FileLines(const std::vector<QString>& lines) {
    // Lines "a" and "b" give "\r\n - a\r\n - b". The text starts with a break, so a caller that
    // puts one before it gets an empty line under the heading.
    QString text;
    for (const QString& line : lines)
        text += kCrLf + " - " + line;
    return text;
}

// A lookup of an absent key yields the text "LEEG", so a test for an empty string alone would
// accept "LEEGLEEG" as a path.
bool IsAbsentOrEmpty(const std::string& value) {
    return value.empty() || value == "LEEG";
}

} // namespace

bool IsDataFile(int32_t index) {
    return index == 13 || index == 14 || (index >= 21 && index <= 26);
}

void AddRequiredFiles(CFiles& files, const SettingsTexts& ini) {
    for (int32_t index = 1; index <= kRequiredFiles; ++index) {
        const auto [folderKey, fileKey] = kRequired[index - 1];
        // No separator is put between the two values, so the folder value has to end in one:
        // "\Documenten\" + "hulp.txt". The flag starts as present until a check changes it.
        files.Add(ini.Value(folderKey) + ini.Value(fileKey), true, index);
    }
}

QString MissingFileLine(int32_t index, const std::string& path, const SettingsTexts& ini) {
    QStringList keys;
    if (index >= 1 && index <= kRequiredFiles)
        for (const K key : {kRequired[index - 1].first, kRequired[index - 1].second})
            if (IsAbsentOrEmpty(ini.Value(key)))
                keys << QString("sleutel %1 in [%2]")
                            .arg(SettingsTexts::KeyAt(key).key, SettingsTexts::KeyAt(key).section);
    if (!keys.isEmpty())
        return keys.join(QStringLiteral(" en ")) + " van " + ToQt(ini.InifileNaam()) +
               " ontbreekt of is leeg";
    if (path.starts_with('\\'))
        return ToQt(path);
    return ShownPath(ProgramPath(path));
}

MessageTexts MessageTexts::From(const SettingsTexts& ini) {
    return {ini.FoutMDIInitialize1a(), ini.FoutMDIInitialize1b(), ini.FoutMDIInitialize2(),
            ini.FoutMDIInitialize3a(), ini.FoutMDIInitialize3b(), ini.FoutMDIInitialize4()};
}

std::optional<Message> ComposeMessage(const MissingFiles& missing, const MessageTexts& texts) {
    if (!missing.data.empty()) {
        const bool one = missing.data.size() == 1;
        return Message{ToQt(one ? texts.oneFileMissing : texts.filesMissing) + kCrLf +
                           FileLines(missing.data) + kCrLf + kCrLf +
                           ToQt(one ? texts.oneFileConsequence : texts.filesConsequence) + kCrLf +
                           ToQt(texts.stopping),
                       MsgButtons::Ok, MsgIcon::Critical, true};
    }
    if (!missing.documents.empty()) {
        const bool one = missing.documents.size() == 1;
        return Message{ToQt(one ? texts.oneFileMissing : texts.filesMissing) + kCrLf +
                           FileLines(missing.documents) + kCrLf + kCrLf + ToQt(texts.goOnQuestion),
                       MsgButtons::YesNo, MsgIcon::None, false};
    }
    return std::nullopt;
}

bool GoesOn(const std::optional<Message>& message, MsgAnswer answer) {
    // Without a message there was no question, so the answer is not looked at.
    if (!message)
        return true;
    return !message->stops && answer != MsgAnswer::No;
}

int32_t OpstartschermValue(std::string_view stored) {
    const std::string_view text = TrimBlanks(stored);
    double number = 0;
    // from_chars does not skip leading blanks, hence the trim before it. It also accepts a valid
    // start, so "1x" parses as 1 and only the comparison of end with the end of the text rejects
    // it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return 0;
    const double rounded = std::nearbyint(number); // halves to even, as a long conversion does
    // "nan" and "inf" parse without error. NaN compares false, so the negated form sends it to 0
    // along with infinity and 99999999999, before a cast that would be undefined for them.
    if (!(std::abs(rounded) <= std::numeric_limits<int32_t>::max()))
        return 0;
    return static_cast<int32_t>(rounded);
}

} // namespace StartupCheck
