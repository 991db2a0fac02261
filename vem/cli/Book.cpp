#include "cli/Book.h"

#include "cli/Characters.h"
#include "cli/Conversions.h"
#include "io/coding/AnswerBookFile.h"
#include "io/common/RegularFile.h"
#include "rules/coding/Quality.h"
#include "rules/delimited/FileText.h"

#include <vemkern/VemError.h>

#include <QDate>

namespace VemZoek {

namespace {

constexpr int kGedaan = 0;
constexpr int64_t kMaxInput = int64_t{1} << 30;

std::string Today() {
    return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

QString PathOf(const std::string& path) {
    return QString::fromStdString(path);
}

// A file read whole as text (Windows-1252), by the rule every table file is read by.
std::string TextOfFile(const std::string& path) {
    const std::optional<RegularFileContent> content = ReadRegularFile(PathOf(path), kMaxInput);
    if (!content) {
        const std::optional<ReadProblem> problem = ProblemReading(PathOf(path));
        throw Failure("Het bestand '" + path + "' kan niet worden gelezen" +
                      (problem ? ": " + problem->Reason() : std::string(": het is groter dan 1 GiB")) + ".");
    }
    const std::string_view bytes(content->bytes.constData(), static_cast<size_t>(content->bytes.size()));
    if (const std::optional<std::string> reason = Delimited::NotTextReason(bytes))
        throw Failure("Het bestand '" + path + "' kan niet worden gelezen: " + *reason + ".");
    return Delimited::TextOfFile(bytes).text;
}

std::optional<Coding::AnswerBook> ReadBook(const std::string& path) {
    try {
        return Coding::ReadBookFile(PathOf(path));
    } catch (const vemkern::VemError& e) {
        throw Failure(Utf8(e.Description()) + ".");
    }
}

void WriteBook(const std::string& path, const Coding::AnswerBook& book) {
    try {
        Coding::WriteBookFile(PathOf(path), book);
    } catch (const vemkern::VemError& e) {
        throw Failure("Het antwoordenboek '" + path +
                      "' kan niet worden geschreven: " + Utf8(e.Description()));
    }
}

void TellLines(const std::string& cp1252) {
    size_t begin = 0;
    while (begin < cp1252.size()) {
        const size_t end = std::min(cp1252.find('\n', begin), cp1252.size());
        Tell(Utf8(std::string_view(cp1252).substr(begin, end - begin)));
        begin = end + 1;
    }
}

void TellStale(const Program& p, const Coding::AnswerBook& book) {
    const Conversion::Tables changes = LoadConversions(*p.ini);
    TellLines(Coding::StaleText(Coding::StaleEntries(book, p.classificatie, &changes)));
}

} // namespace

Coding::AnswerBook BookForCoding(const Program& p, const std::string& path) {
    std::optional<Coding::AnswerBook> book = ReadBook(path);
    if (!book)
        throw Failure("Het antwoordenboek '" + path + "' bestaat niet; maak het met --leer.");
    TellStale(p, *book);
    return std::move(*book);
}

int LearnIntoBook(const Program& p, const Command& o) {
    const std::string text = TextOfFile(o.learnFile);
    Coding::AnswerBook book = ReadBook(*o.answerBook).value_or(Coding::AnswerBook{});
    const size_t before = book.Entries().size();
    const std::optional<size_t> taken = Coding::LearnFromResult(book, text, p.classificatie, Today());
    if (!taken)
        throw Failure("Het bestand '" + o.learnFile +
                      "' is geen codeerresultaat: de eerste regel is niet \"" +
                      Coding::ResultHeader(Coding::ResultFormat::Csv) + "\" (of met tabs).");
    WriteBook(*o.answerBook, book);
    Tell(std::to_string(*taken) + (*taken == 1 ? " gekozen regel" : " gekozen regels") + " opgenomen in '" +
         *o.answerBook + "' (" + std::to_string(book.Entries().size() - before) + " nieuw, " +
         std::to_string(book.Entries().size()) + " in het boek).");
    TellStale(p, book);
    TellLines(Coding::ConflictsText(Coding::Conflicts(book)));
    return kGedaan;
}

int MergeBooks(const Command& o) {
    const std::optional<Coding::AnswerBook> other = ReadBook(o.mergeFile);
    if (!other)
        throw Failure("Het antwoordenboek '" + o.mergeFile + "' bestaat niet.");
    const Coding::AnswerBook merged =
        Coding::Merge(ReadBook(*o.answerBook).value_or(Coding::AnswerBook{}), *other);
    WriteBook(*o.answerBook, merged);
    Tell(std::to_string(merged.Entries().size()) + " regels in '" + *o.answerBook + "'.");
    TellLines(Coding::ConflictsText(Coding::Conflicts(merged)));
    return kGedaan;
}

int WriteQuality(const Program& p, const Command& o, const std::function<void(std::string_view)>& write) {
    const std::string text = TextOfFile(o.qualityFile);
    size_t skipped = 0;
    const std::vector<Coding::KnownAnswer> answers = Coding::KnownAnswersOf(text, p.classificatie, skipped);
    if (skipped > 0)
        Tell(std::to_string(skipped) + (skipped == 1 ? " regel" : " regels") +
             " zonder antwoord met opleidingsnummer overgeslagen.");
    const Matching::MatchIndex& index = Matching::IndexOf(p.classificatie);
    const Coding::Quality q = Coding::MeasureQuality(
        answers,
        [&](const std::string& answer) {
            return index.Rank(answer, {3, {}});
        },
        p.classificatie);
    const Coding::QualityFormat format = o.format == Format::Json  ? Coding::QualityFormat::Json
                                         : o.format == Format::Tsv ? Coding::QualityFormat::Tsv
                                                                   : Coding::QualityFormat::Text;
    write(Utf8(Coding::QualityText(q, format)));
    return kGedaan;
}

} // namespace VemZoek
