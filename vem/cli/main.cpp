#include "cli/Book.h"
#include "cli/Characters.h"
#include "cli/Conversions.h"
#include "cli/Encode.h"
#include "cli/Help.h"
#include "cli/Options.h"
#include "cli/Program.h"
#include "cli/Search.h"

#include "io/common/Console.h"
#include "io/common/InputStream.h"
#include "rules/coding/TableColumns.h"
#include "rules/delimited/FileText.h"
#include "rules/errors/FailureTexts.h"
#include "rules/threads/WorkPool.h"

#include <vemkern/VemError.h>

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

using namespace VemZoek;

constexpr int kGevonden = 0;
// Also returned when decoding meets a code that is not fully known.
constexpr int kNietsGevonden = 1;
constexpr int kFout = 2;

[[noreturn]] void OutputFails() {
    throw Failure(
        "De uitvoer kan niet worden geschreven: " + FailureTexts::SystemReason(errno).toStdString() + ".");
}

void Write(std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
        OutputFails();
}

[[noreturn]] void CannotRead(const std::string& file, int error) {
    throw Failure("Het bestand '" + file +
                  "' kan niet worden gelezen: " + FailureTexts::SystemReason(error).toStdString() + ".");
}

// The input of --codeer, read as it comes; its failures said in Dutch.
class Input {
public:
    explicit Input(const std::string& bestand)
        : mNaam(bestand)
        , mStroom(Open(bestand)) {}

    size_t Read(char* buffer, size_t size) {
        try {
            return mStroom->Read(buffer, size);
        } catch (const InputStream::Error& e) {
            CannotRead(mNaam, e.number);
        }
    }
    int64_t Size() const { return mStroom->Size(); }
    std::string Start(size_t size) const { return mStroom->Start(size); }
    const std::string& Name() const { return mNaam; }

private:
    static std::unique_ptr<InputStream> Open(const std::string& bestand) {
        try {
            return std::make_unique<InputStream>(bestand);
        } catch (const InputStream::Error& e) {
            if (e.folder)
                throw Failure("Het bestand '" + bestand + "' is geen gewoon bestand: het is een map.");
            CannotRead(bestand, e.number);
        }
    }

    std::string mNaam;
    std::unique_ptr<InputStream> mStroom;
};

void Flush() {
    if (std::fflush(stdout) != 0)
        OutputFails();
}

// --kolom and --behoud: the input read whole as a table; its answers column goes to the
// coding one record a line (a line break in a field as a space), the carried columns beside.
struct TableInput {
    std::string regels; // UTF-8
    CarriedColumns behouden;
};

size_t NamedColumn(const Coding::AnswerTable& tabel, std::string_view naam, const std::string& bestand) {
    if (const std::optional<size_t> kolom = Coding::ColumnNamed(tabel, naam))
        return *kolom;
    throw Failure("De tabel '" + bestand + "' heeft geen kolom '" + Utf8(naam) +
                  "'; de kolommen zijn: " + Utf8(Coding::ColumnsText(tabel)) + ".");
}

TableInput ReadTableInput(Input& invoer, const Command& o) {
    std::string bytes;
    std::vector<char> buffer(1 << 16);
    for (size_t n = invoer.Read(buffer.data(), buffer.size()); n > 0;
         n = invoer.Read(buffer.data(), buffer.size()))
        bytes.append(buffer.data(), n);
    const Delimited::FileText tekst = Delimited::TextOfFile(bytes);
    const std::string_view eerste = std::string_view(tekst.text).substr(0, tekst.text.find_first_of("\r\n"));
    const std::string naam = o.encodeFile != "-"                           ? o.encodeFile
                             : eerste.find('\t') != std::string_view::npos ? "-.tsv"
                                                                           : "-.csv";
    const Coding::Separator scheiding = Coding::TableSeparator(naam, eerste);
    if (scheiding == Coding::Separator::None)
        throw Failure("'" + invoer.Name() +
                      "' is geen tabel met kolommen (csv of tsv); --kolom en --behoud gelden "
                      "alleen daarvoor.");
    const Coding::AnswerTable tabel = Coding::TableOf(tekst.text, scheiding);
    const size_t kolom =
        o.answerColumn ? NamedColumn(tabel, *o.answerColumn, invoer.Name()) : Coding::kDefaultAnswerColumn;
    std::vector<size_t> behoud;
    const std::string keep = o.keepColumns.value_or("");
    for (std::string_view rest = keep; !rest.empty();) {
        const size_t komma = std::min(rest.find(','), rest.size());
        behoud.push_back(NamedColumn(tabel, rest.substr(0, komma), invoer.Name()));
        rest.remove_prefix(std::min(komma + 1, rest.size()));
    }
    TableInput uit;
    for (size_t i : behoud)
        uit.behouden.names.push_back(i < tabel.columns.size() ? Utf8(tabel.columns[i])
                                                              : "kolom_" + std::to_string(i + 1));
    auto veld = [](const Delimited::Record& record, size_t i) {
        std::string tekst = i < record.fields.size() ? record.fields[i] : std::string();
        std::replace_if(
            tekst.begin(), tekst.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        return Utf8(tekst);
    };
    for (const Delimited::Record& record : tabel.records) {
        uit.regels += veld(record, kolom) + '\n';
        std::vector<std::string> waarden;
        for (size_t i : behoud)
            waarden.push_back(veld(record, i));
        uit.behouden.values.push_back(std::move(waarden));
    }
    return uit;
}

int Encode(const Program& p, const Command& o) {
    Input invoer(o.encodeFile);
    if (const std::optional<std::string> reden = Delimited::NotTextReason(invoer.Start(1 << 16)))
        throw Failure("Het bestand '" + invoer.Name() + "' bevat geen antwoorden om te coderen: " + *reden +
                      ".");
    EncodeSettings instellingen;
    instellingen.max = o.max;
    instellingen.draden =
        o.threads > 0 ? static_cast<unsigned>(o.threads) : static_cast<unsigned>(WorkPool::Cores());
    instellingen.formaat = o.format;
    instellingen.drempel = o.threshold;
    instellingen.niveau = o.codeLevel ? Coding::DecisionLevel::Code : Coding::DecisionLevel::Opleiding;
    instellingen.voortgang = StandardErrorIsTerminal() ? stderr : nullptr;
    instellingen.grootte = invoer.Size();
    std::optional<Coding::AnswerBook> boek;
    std::optional<Coding::BookLookup> opzoeken;
    if (o.answerBook) {
        boek = BookForCoding(p, *o.answerBook);
        opzoeken.emplace(*boek, p.classificatie);
        instellingen.book = &*opzoeken;
    }
    std::optional<TableInput> tabel;
    if (o.answerColumn || o.keepColumns) {
        tabel = ReadTableInput(invoer, o);
        instellingen.behouden = o.keepColumns ? &tabel->behouden : nullptr;
        instellingen.grootte = static_cast<int64_t>(tabel->regels.size());
    }
    size_t gelezen = 0;
    const Reader lees = [&](char* buffer, size_t size) {
        if (!tabel)
            return invoer.Read(buffer, size);
        const size_t n = std::min(size, tabel->regels.size() - gelezen);
        std::copy_n(tabel->regels.data() + gelezen, n, buffer);
        gelezen += n;
        return n;
    };
    const EncodeSummary samenvatting = VemZoek::Encode(
        lees, EncodeSearcher(p, o), p.classificatie.moSynoniemList, instellingen, Write, Flush);
    if (o.threshold || o.answerBook)
        Tell(SummaryText(samenvatting, o.threshold.value_or(Coding::kStandaardDrempel), instellingen.niveau));
    return kGevonden;
}

// A terminal shows text in the encoding its locale names: UTF-8 there where it says so. A
// file or a pipe gets the bytes the window saves.
TextBytes TextBytesOf(const Command& o) {
    if (o.utf8)
        return TextBytes::Utf8;
    return StandardOutputIsUtf8Terminal() ? TextBytes::Utf8Terminal : TextBytes::Windows1252;
}

int Search(const Program& p, const Command& o) {
    std::optional<Conversion::Tables> tabellen;
    if (o.oldCodes)
        tabellen = LoadConversions(*p.ini);
    const SearchAnswer gevonden = SearchAnswerOf(p, o, tabellen ? &*tabellen : nullptr);
    WriteList(p, gevonden.rows, o.format, TextBytesOf(o), Write,
              gevonden.ranked ? &gevonden.scores : nullptr);
    return gevonden.rows.empty() ? kNietsGevonden : kGevonden;
}

// What the command needs loaded: decoding and the old codes only the code lists (the
// conversion tables are read apart), a search only the educations its words can match.
LoadScope ScopeOf(const Command& o) {
    // Modes not named here, such as comparing and encoding, get the default scope.
    switch (o.mode) {
    case Mode::Decoding:
    case Mode::OldCode: {
        LoadScope scope;
        scope.codeBookOnly = true;
        return scope;
    }
    case Mode::Search:
        return SearchScope(o);
    default:
        return {};
    }
}

int Execute(const Command& o) {
    switch (o.mode) {
    case Mode::Help:
        Write(HelpText());
        return kGevonden;
    case Mode::Version:
        Write(VersionText(VEM_VERSION));
        return kGevonden;
    case Mode::BashCompletion:
        Write(BashCompletion());
        return kGevonden;
    case Mode::Man:
        Write(ManPage(VEM_VERSION));
        return kGevonden;
    case Mode::MergeBooks:
        return MergeBooks(o);
    default:
        break;
    }
    const Program p = LoadProgram(o.folder, ScopeOf(o));
    switch (o.mode) {
    case Mode::Decoding:
        return Decode(p, LoadConversions(*p.ini), o.words, o.format, Write) ? kGevonden : kNietsGevonden;
    case Mode::OldCode:
        return WriteOldCode(LoadConversions(*p.ini), o.oldCode, o.format, Write) ? kGevonden : kNietsGevonden;
    case Mode::Compare:
        return CompareWith(p, o.compareFolder, o.format, Write) ? kGevonden : kNietsGevonden;
    case Mode::Encoding:
        return Encode(p, o);
    case Mode::Learn:
        return LearnIntoBook(p, o);
    case Mode::Quality:
        return WriteQuality(p, o, Write);
    case Mode::CompletionValues:
        Write(CompletionValues(p, o.completionKind));
        return kGevonden;
    default:
        return Search(p, o);
    }
}

int Report(const std::string& text) {
    Tell(text);
    return kFout;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    UseBinaryStandardStreams();
    const std::vector<std::string> woorden = CommandArguments(argc, argv);
    const std::vector<std::string_view> argumenten(woorden.begin(), woorden.end());
    int uitkomst;
    try {
        uitkomst = Execute(ReadCommand(argumenten));
        if (std::fflush(stdout) != 0 || std::ferror(stdout))
            OutputFails();
    } catch (const OptionError& e) {
        return Report(std::string(e.what()) + "\nZie 'vem-zoek --help' voor de opties.");
    } catch (const Failure& e) {
        return Report(e.what());
    } catch (const vemkern::VemError& e) {
        return Report(FailureText(e.Number(), QString::fromStdString(Utf8(e.Description()))));
    } catch (const std::bad_alloc&) {
        return Report(FailureText(7, "Out of memory"));
    } catch (const std::exception& e) {
        return Report(e.what());
    }
    return uitkomst;
}
