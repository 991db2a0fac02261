#include "TempFolder.h"

#include <vemkern/RecordFiles.h>
#include <vemkern/VemError.h>
#include <vemkern/testing/Raised.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <vector>

namespace vemkern {
namespace {

using testing::TempFolder;

// One call on a reader and what it must give. `filter` set: ReadFilteredRecord with
// it, else ReadRecord. `fields` lists the reader's fields in the order its FieldsOf gives.
enum class Result { True, False, NoSeparator };
// The fields are those expected after the call, also when it returns false or raises, so a step
// shows what a read clears and what it keeps. An empty filter is not the same as none: it makes a
// filtered read with an empty text.
struct Step {
    std::optional<std::string> filter;
    Result result;
    std::vector<std::string> fields;
};

// The separator comes last and has a default, so a case names it only when it is not a space.
struct ReaderCase {
    std::string name;
    std::string bytes;
    std::vector<Step> steps;
    std::string separator = " ";
};

// GoogleTest finds this overload by the argument's namespace and prints the name in place of the
// bytes, which in one case run to more than two million.
void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

// GoogleTest builds the test's name from this, so case names must be unique within a table and
// hold only letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<ReaderCase>& info) {
    return info.param.name;
}

// Compiled for the readers with a filtered read. For CTxtFile the plain overload below matches
// equally well and is preferred over a template, so ReadFilteredRecord is not asked of it.
template <typename Reader> bool Read(Reader& reader, const Step& step) {
    return step.filter ? reader.ReadFilteredRecord(*step.filter) : reader.ReadRecord();
}
bool Read(CTxtFile& reader, const Step&) {
    return reader.ReadRecord();
}

// Opens the fixture in the reader and runs the steps, checking each result and the
// fields after it. A NoSeparator step also checks the error's number, source and text.
template <typename Reader, typename FieldsOf>
void RunSteps(const ReaderCase& c, const std::string& prefix, FieldsOf fieldsOf) {
    // Declared before the reader and so destroyed after it, when the reader has closed its file.
    TempFolder folder;
    const std::string path = folder.Write("records.txt", c.bytes);
    Reader reader;
    reader.SetFileName(path);
    // Set after the open on purpose: the separator is looked up at each read, so it only has to be
    // in place before the first one.
    reader.SetSeperator(c.separator);
    for (std::size_t n = 0; n < c.steps.size(); ++n) {
        SCOPED_TRACE("step " + std::to_string(n + 1));
        const Step& step = c.steps[n];
        // The name must match the member that Read calls for this step, since it becomes part of
        // the expected source.
        const char* member = step.filter ? "ReadFilteredRecord" : "ReadRecord";
        auto read = [&] {
            return Read(reader, step);
        };
        if (step.result == Result::NoSeparator) {
            const VemError e = Raised([&] { read(); });
            EXPECT_EQ(e.Number(), kErrNoSeparator);
            EXPECT_EQ(e.Source(), prefix + member);
            EXPECT_EQ(e.Description(), "No seperator in file: " + path);
        } else {
            EXPECT_EQ(read(), step.result == Result::True);
        }
        // Runs after an expected error as well, which proves that the raise left the fields as
        // listed.
        EXPECT_EQ(fieldsOf(reader), step.fields);
    }
}

// ---------------------------------------------------------------------------- CTxtFile

std::vector<std::string> TxtFields(const CTxtFile& f) {
    // The lists in the table below follow this order: code, description, whole line.
    return {f.Code(), f.Omschrijving(), f.Record()};
}

class TxtFileReads : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(TxtFileReads, GivesTheFieldsOfEachLine) {
    RunSteps<CTxtFile>(GetParam(), "CTxtFiles.", TxtFields);
}

const std::string kLongText((std::size_t{2} << 20) + 5, 'b'); // longer than any read block

// In "  7   Tekst  " the first space, at 0, is the separator, so the code is empty and the rest is
// trimmed to "7   Tekst". A lone CR ends a line but a lone LF is ordinary text. The case with a
// NUL gives its lengths by hand, because a string made from a plain literal would stop at the NUL;
// its 12 bytes end with a CR.
INSTANTIATE_TEST_SUITE_P(
    Lines, TxtFileReads,
    ::testing::Values(
        ReaderCase{"CodeAndDescription",
                   "10 Algemene opleidingen\r\n",
                   {{{}, Result::True, {"10", "Algemene opleidingen", "10 Algemene opleidingen"}},
                    {{}, Result::False, {"", "", ""}}}},
        ReaderCase{"LeadingSpacesGiveAnEmptyCode",
                   "  7   Tekst  \r\n",
                   {{{}, Result::True, {"", "7   Tekst", "  7   Tekst  "}}}},
        ReaderCase{
            "OnlySpacesAreTrimmed", "\t10 x\t \r\n", {{{}, Result::True, {"\t10", "x\t", "\t10 x\t "}}}},
        ReaderCase{"EmptyFile", "", {{{}, Result::False, {"", "", ""}}, {{}, Result::False, {"", "", ""}}}},
        ReaderCase{"BlankLineStopsButTheRestStaysReadable",
                   "a 1\r\nb 2\r\n\r\nd 4\r\n",
                   {{{}, Result::True, {"a", "1", "a 1"}},
                    {{}, Result::True, {"b", "2", "b 2"}},
                    {{}, Result::False, {"", "", ""}},
                    {{}, Result::True, {"d", "4", "d 4"}},
                    {{}, Result::False, {"", "", ""}}}},
        ReaderCase{"LineOfSpacesHoldsTheSeparator", "   \r\n", {{{}, Result::True, {"", "", "   "}}}},
        ReaderCase{"NoSeparatorKeepsThePreviousFieldsAndReadsOn",
                   "a 1\r\nABC\r\nc 3",
                   {{{}, Result::True, {"a", "1", "a 1"}},
                    {{}, Result::NoSeparator, {"a", "1", "a 1"}},
                    {{}, Result::True, {"c", "3", "c 3"}}}},
        ReaderCase{"LoneCrEndsALineAndTheLastNeedsNoLineEnd",
                   "a 1\rb 2",
                   {{{}, Result::True, {"a", "1", "a 1"}}, {{}, Result::True, {"b", "2", "b 2"}}}},
        ReaderCase{
            "LoneLfBelongsToTheLine", "a 1\nb 2\r\n", {{{}, Result::True, {"a", "1\nb 2", "a 1\nb 2"}}}},
        ReaderCase{"OnlyCrsAreBlankLines",
                   "\r\r",
                   {{{}, Result::False, {"", "", ""}}, {{}, Result::False, {"", "", ""}}}},
        ReaderCase{
            "BytesPassUnchanged",
            std::string("\xE9t\xE9\0x caf\xE9\x81\r\n", 12),
            {{{},
              Result::True,
              {std::string("\xE9t\xE9\0x", 5), "caf\xE9\x81", std::string("\xE9t\xE9\0x caf\xE9\x81", 11)}}}},
        ReaderCase{
            "LineLongerThanAReadBlock",
            "a " + kLongText + "\r\nc 3",
            {{{}, Result::True, {"a", kLongText, "a " + kLongText}}, {{}, Result::True, {"c", "3", "c 3"}}}}),
    CaseName);

TEST(TxtFile, UsesTheSeparatorSetBeforeTheRead) {
    TempFolder folder;
    CTxtFile file;
    file.SetFileName(folder.Write("codes.txt", "10;Techniek en zo\r\n11 Bouw;x\r\n"));
    file.SetSeperator(";");
    ASSERT_TRUE(file.ReadRecord());
    EXPECT_EQ(file.Code(), "10");
    EXPECT_EQ(file.Omschrijving(), "Techniek en zo");
    file.SetSeperator("");
    ASSERT_TRUE(file.ReadRecord()); // an empty separator stands at the start of any line
    EXPECT_EQ(file.Code(), "");
    // The separator is found at 0 and the description starts one further, which drops the first
    // "1" of "11 Bouw;x".
    EXPECT_EQ(file.Omschrijving(), "1 Bouw;x");
}

std::string Repeated(const std::string& text, std::size_t times) {
    std::string repeated;
    repeated.reserve(text.size() * times);
    for (std::size_t n = 0; n < times; ++n)
        repeated += text;
    return repeated;
}

// Lines of five bytes after a prefix of 0 to 4 bytes: for every read block's end, one of
// the files has a CR as its last byte and the LF in the next block.
TEST(TxtFile, LineEndsAcrossReadBlocks) {
    TempFolder folder;
    constexpr int kLines = 250'000;
    // The first line takes prefix + 4 bytes, so the later CRs stand at prefix + 7, prefix + 12 and
    // so on: 7, 12, 17 for prefix 0 and 8, 13, 18 for prefix 1. Five prefixes therefore put a CR
    // at every remainder of division by five.
    for (std::size_t prefix = 0; prefix < 5; ++prefix) {
        SCOPED_TRACE(prefix);
        CTxtFile file;
        file.SetFileName(
            folder.Write("codes.txt", std::string(prefix, 'c') + " x\r\n" + Repeated("a b\r\n", kLines)));
        // The first line differs with the prefix, so it is read apart from the count. With prefix
        // 0 it is " x", which still holds the separator.
        ASSERT_TRUE(file.ReadRecord());
        int whole = 0;
        // A CR and LF taken for two line ends would give a blank line, on which ReadRecord returns
        // false. The loop would then stop early and the count fall short.
        while (file.ReadRecord())
            whole += file.Record() == "a b" ? 1 : 0;
        EXPECT_EQ(whole, kLines);
        EXPECT_TRUE(file.EndOfFile());
    }
}

// ReadRecord returns false both on the blank line and at the end; EndOfFile is false after the
// first and true after the second. It turns true as soon as the last line is read, with no further
// read needed, and is true before a file is opened.
TEST(TxtFile, EndOfFileTellsABlankLineFromTheEnd) {
    TempFolder folder;
    CTxtFile file;
    EXPECT_TRUE(file.EndOfFile());
    file.SetFileName(folder.Write("codes.txt", "a 1\r\n\r\nb 2"));
    EXPECT_FALSE(file.EndOfFile());
    EXPECT_TRUE(file.ReadRecord());
    EXPECT_FALSE(file.ReadRecord());
    EXPECT_FALSE(file.EndOfFile());
    EXPECT_TRUE(file.ReadRecord());
    EXPECT_TRUE(file.EndOfFile());
    EXPECT_FALSE(file.ReadRecord());
}

// ----------------------------------------------------------------------- CSynoniemFile

// An education line in its fixed columns, padded with spaces.
std::string Education(const std::string& code, const std::string& nummer, const std::string& volg,
                      const std::string& naam, const std::string& hoofdnaam) {
    // Resizing also cuts a text that is too long, so the later columns stay in place.
    auto pad = [](std::string s, std::size_t width) {
        s.resize(width, ' ');
        return s;
    };
    // The widths and single spaces add up to 6 + 1 + 6 + 1 + 2 + 1 + 94 = 111, the position where
    // the last field starts.
    return pad(code, 6) + " " + pad(nummer, 6) + " " + pad(volg, 2) + " " + pad(naam, 94) +
           pad(hoofdnaam, 94);
}

std::vector<std::string> SynFields(const CSynoniemFile& f) {
    // The whole line comes first and the two derived keys last; the lists in the table below rely
    // on that order.
    return {f.RecordString(), f.SynVEMCode(), f.Opleidingsnummer(),      f.Volgnummer(),
            f.Naam(),         f.Hoofdnaam(),  f.OpleidingEnVolgNummer(), f.RichtingEnNiveau()};
}

class SynoniemFileReads : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(SynoniemFileReads, GivesTheFieldsOfEachLine) {
    RunSteps<CSynoniemFile>(GetParam(), "CSynoniemFile.", SynFields);
}

const std::string kHeader = "VEMcod OplCod vn Opleidingsbenaming";
const std::string kFull = Education("311010", "123456", "01", "Timmerman", "Bouw en hout");
const std::string kShort = "311010 123456 01 Korte naam xy"; // 30 characters
// The letters fill the first three columns completely, so a start that is one off would show. The
// two names have spaces on both sides to show the trimming.
const std::string kLetters = Education("abcdef", "nnnnnn", "vv", " Naam ", " Hoofd ");
// A name of 94 characters, so that columns 103-111 hold its last nine.
const std::string kLong =
    Education("421020", "654321", "02", std::string(85, 'A') + "BCDEFGHIJ", "Hoofdnaam");

// ReadRecord at a blank line or at the end empties the first six fields and leaves the two derived
// keys. A filtered read does not touch the whole line: in the case of the filtered miss the second
// step passes over the short line and the third meets the end, yet RecordString still gives the
// first line. With kLong, a filtered read starts the last field at position 102, so the name's
// final "BCDEFGHIJ" comes before "Hoofdnaam".
INSTANTIATE_TEST_SUITE_P(
    Lines, SynoniemFileReads,
    ::testing::Values(
        ReaderCase{"FixedColumnsAndDerivedKeys",
                   kFull + "\r\n",
                   {{{},
                     Result::True,
                     {kFull, "311010", "123456", "01", "Timmerman", "Bouw en hout", "12345601", "101031"}},
                    // the end clears the line's fields but not the derived keys
                    {{}, Result::False, {"", "", "", "", "", "", "12345601", "101031"}}}},
        ReaderCase{"ShortLineGivesWhatExists",
                   kShort,
                   {{{},
                     Result::True,
                     {kShort, "311010", "123456", "01", "Korte naam xy", "", "12345601", "101031"}}}},
        ReaderCase{
            "KeysFromTheTrimmedFields",
            kLetters + "\r\n31     \r\n",
            {{{}, Result::True, {kLetters, "abcdef", "nnnnnn", "vv", "Naam", "Hoofd", "nnnnnnvv", "cdefab"}},
             {{}, Result::True, {"31     ", "31", "", "", "", "", "", "31"}}}},
        ReaderCase{"HeaderLineIsARecord",
                   kHeader + "\r\n",
                   {{{},
                     Result::True,
                     {kHeader, "VEMcod", "OplCod", "vn", "Opleidingsbenaming", "", "OplCodvn", "McodVE"}}}},
        ReaderCase{"BlankLineAndMissingSeparator",
                   kFull + "\r\n\r\nABCDEFGHIJ\r\n",
                   {{{},
                     Result::True,
                     {kFull, "311010", "123456", "01", "Timmerman", "Bouw en hout", "12345601", "101031"}},
                    {{}, Result::False, {"", "", "", "", "", "", "12345601", "101031"}},
                    {{}, Result::NoSeparator, {"", "", "", "", "", "", "12345601", "101031"}}}},
        ReaderCase{"FilteredReadTakesHoofdnaamFromColumn103",
                   kLong + "\r\n",
                   {{"Hoofd",
                     Result::True,
                     {"", "421020", "654321", "02", std::string(85, 'A') + "BCDEFGHIJ", "BCDEFGHIJHoofdnaam",
                      "65432102", "102042"}}}},
        ReaderCase{"FilteredMissKeepsTheFieldsAndTheEndClearsThem",
                   kFull + "\r\n" + kShort + "\r\n",
                   {{{},
                     Result::True,
                     {kFull, "311010", "123456", "01", "Timmerman", "Bouw en hout", "12345601", "101031"}},
                    {"xyz",
                     Result::False,
                     {kFull, "311010", "123456", "01", "Timmerman", "Bouw en hout", "12345601", "101031"}},
                    {"xyz", Result::False, {kFull, "", "", "", "", "", "12345601", "101031"}}}},
        ReaderCase{"FilteredMissesAndMissingSeparator",
                   "\r\n  \r\nABCxyz\r\n",
                   {{"", Result::False, {"", "", "", "", "", "", "", ""}},
                    {"x", Result::False, {"", "", "", "", "", "", "", ""}},
                    {"xyz", Result::NoSeparator, {"", "", "", "", "", "", "", ""}}}}),
    CaseName);

// A name of any length, with spaces inside and padded to its column's width, reads back
// without its padding and with every space inside it.
TEST(SynoniemFile, ANameOfEveryLengthLosesOnlyItsPadding) {
    std::string bytes;
    std::vector<std::string> namen;
    for (std::size_t lengte = 1; lengte <= 30; ++lengte) {
        std::string naam(lengte, 'n');
        // Puts spaces at positions 1, 4, 7 and so on, but not at the last one, where trimming
        // would remove it: length 5 gives "n nnn".
        for (std::size_t at = 1; at + 1 < lengte; at += 3)
            naam[at] = ' ';
        namen.push_back(naam);
        bytes += Education("311010", "123456", "01", naam, naam + "  ") + "\r\n";
    }
    TempFolder folder;
    CSynoniemFile file;
    file.SetFileName(folder.Write("opleidingen.txt", bytes));
    for (const std::string& naam : namen) {
        ASSERT_TRUE(file.ReadRecord());
        EXPECT_EQ(file.Naam(), naam);
        EXPECT_EQ(file.Hoofdnaam(), naam);
    }
}

// ---------------------------------------------------------------------------- CVEMFile

std::vector<std::string> VEMFields(const CVEMFile& f) {
    // The whole line, then the code, the number and the description, as the table below lists
    // them.
    return {f.RecordString(), f.VEMCode(), f.VEMOpleidingsnummer(), f.VEMOmschrijving()};
}

class VEMFileReads : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(VEMFileReads, GivesTheFieldsOfEachLine) {
    RunSteps<CVEMFile>(GetParam(), "CVEMFile.", VEMFields);
}

const std::string kVEM = "311010 123456 Timmerman  ";
// The first ";" is at 6, so the number is the six characters from 7, "12 45 ", and the description
// starts at 14.
const std::string kPadded = " 3110 ;12 45 ; Tekst ";

// A plain read keeps the spaces around code and number and a filtered read trims them; the
// description keeps its spaces in both. The line of three spaces is a record because its first
// space is the separator: code and number get length 0, and the description would start at 8, past
// the end, so it is empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, VEMFileReads,
    ::testing::Values(ReaderCase{"SixCharacterCode",
                                 kVEM + "\r\n",
                                 {{{}, Result::True, {kVEM, "311010", "123456", "Timmerman  "}},
                                  {{}, Result::False, {"", "", "", ""}}}},
                      ReaderCase{"NumberAsLongAsTheCodeFromColumn8",
                                 "3110 123456 Oms\r\n",
                                 {{{}, Result::True, {"3110 123456 Oms", "3110", "3456", "Oms"}}}},
                      ReaderCase{"FilteredReadTrimsCodeAndNumber",
                                 kPadded + "\r\n" + kPadded + "\r\n",
                                 {{{}, Result::True, {kPadded, " 3110 ", "12 45 ", " Tekst "}},
                                  {"Tekst", Result::True, {kPadded, "3110", "12 45", " Tekst "}},
                                  {"Tekst", Result::False, {kPadded, "", "", ""}}},
                                 ";"},
                      ReaderCase{"BlankLineAndMissingSeparator",
                                 kVEM + "\r\n   \r\n\r\nABC\r\n",
                                 {{{}, Result::True, {kVEM, "311010", "123456", "Timmerman  "}},
                                  {{}, Result::True, {"   ", "", "", ""}},
                                  {{}, Result::False, {"", "", "", ""}},
                                  {{}, Result::NoSeparator, {"", "", "", ""}}}}),
    CaseName);

// The separator is found at 7, and only its position counts, not its length. The code is the seven
// characters before it, the number the seven characters from 7, which include the separator
// itself, and the description starts at 15, on the "6".
TEST(VEMFile, SeparatorOfSeveralCharacters) {
    TempFolder folder;
    CVEMFile file;
    file.SetFileName(folder.Write("vem.txt", "311010 :: 123456 Omschrijving\r\n"));
    file.SetSeperator("::");
    ASSERT_TRUE(file.ReadRecord());
    EXPECT_EQ(file.VEMCode(), "311010 ");
    EXPECT_EQ(file.VEMOpleidingsnummer(), ":: 1234");
    EXPECT_EQ(file.VEMOmschrijving(), "6 Omschrijving");
}

// ------------------------------------------------------------- what every reader shares

template <typename Reader> struct Prefix;
// Ties each reader type to the start of its error sources, so that the typed tests can build the
// expected text.
template <> struct Prefix<CTxtFile> { static constexpr const char* value = "CTxtFiles."; };
template <> struct Prefix<CSynoniemFile> { static constexpr const char* value = "CSynoniemFile."; };
template <> struct Prefix<CVEMFile> { static constexpr const char* value = "CVEMFile."; };

// CTxtFile calls its whole line Record and the others RecordString; this overload is preferred
// over the template and hides the difference.
const std::string& WholeLine(const CTxtFile& reader) {
    return reader.Record();
}
template <typename Reader> const std::string& WholeLine(const Reader& reader) {
    return reader.RecordString();
}

template <typename Reader> class EveryReader : public ::testing::Test {
protected:
    // The typed tests reach these members through this->, because the fixture is a base class that
    // depends on the type parameter.
    const std::string prefix = Prefix<Reader>::value;
    TempFolder folder;
};

using Readers = ::testing::Types<CTxtFile, CSynoniemFile, CVEMFile>;
TYPED_TEST_SUITE(EveryReader, Readers);

TYPED_TEST(EveryReader, OpeningTwiceKeepsTheFirstFileOpen) {
    const std::string first = this->folder.Write("first.txt", "1 een\r\n2 twee\r\n");
    const std::string second = this->folder.Write("second.txt", "9 negen\r\n");
    TypeParam reader;
    reader.SetFileName(first);
    // One line is read before the second open is tried, so that getting "2 twee" afterwards shows
    // the first file was not started again.
    ASSERT_TRUE(reader.ReadRecord());
    const VemError e = Raised([&] { reader.SetFileName(second); });
    EXPECT_EQ(e.Number(), kErrFileAlreadyOpen);
    EXPECT_EQ(e.Source(), this->prefix + "FileName");
    EXPECT_EQ(e.Description(), "File already open: " + first);
    EXPECT_EQ(reader.FileName(), first);
    ASSERT_TRUE(reader.ReadRecord());
    EXPECT_EQ(WholeLine(reader), "2 twee") << "the first file stays open at its place";
}

TYPED_TEST(EveryReader, FailedOpenLeavesTheReaderClosed) {
    // The numbers are errno values. POSIX systems let a folder be opened for reading and fail only
    // when it is read, yet SetFileName itself must raise. The name with a NUL would reach the
    // existing real.txt if it were cut at the NUL, so ENOENT shows that the whole name counts.
    const struct {
        std::string name;
        int number;
    } cases[] = {
        {this->folder.Path("missing.txt"), ENOENT},
        {this->folder.Path(""), EISDIR}, // the folder itself
        {this->folder.Write("real.txt", "x y") + std::string(1, '\0') + "tail", ENOENT},
        {"", ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypeParam reader;
        const VemError e = Raised([&] { reader.SetFileName(c.name); });
        EXPECT_EQ(e.Number(), c.number);
        EXPECT_EQ(e.Source(), this->prefix + "FileName");
        EXPECT_EQ(e.Description(), "Failed to open file: " + c.name);
        EXPECT_EQ(reader.FileName(), "");
        EXPECT_TRUE(reader.EndOfFile());
        EXPECT_FALSE(reader.ReadRecord());
        // The same object is used again, to show that a failed open does not block a later one.
        reader.SetFileName(this->folder.Write("other.txt", "1 een"));
        EXPECT_TRUE(reader.ReadRecord());
    }
}

TYPED_TEST(EveryReader, ReopensAfterCloseFromTheStart) {
    TypeParam reader;
    reader.CloseFileName(); // nothing open: no failure
    reader.SetFileName(this->folder.Write("a.txt", "1 een\r\n2 twee\r\n"));
    ASSERT_TRUE(reader.ReadRecord());
    // One line of the first file is still unread here, so "3 drie" further on also shows that
    // nothing of it is carried over.
    reader.CloseFileName();
    EXPECT_EQ(reader.FileName(), "");
    EXPECT_TRUE(reader.EndOfFile());
    const std::string b = this->folder.Write("b.txt", "3 drie\r\n");
    reader.SetFileName(b);
    EXPECT_EQ(reader.FileName(), b);
    ASSERT_TRUE(reader.ReadRecord());
    EXPECT_EQ(WholeLine(reader), "3 drie");
}

// Malformed files: every read returns or raises the separator error, and the reader
// reaches the end after exactly the file's lines.
TYPED_TEST(EveryReader, BadInputEndsAfterItsLines) {
    std::string allBytes;
    for (int c = 0; c < 256; ++c)
        allBytes += static_cast<char>(c);
    const struct {
        const char* name;
        std::string bytes;
        int lines;
    } cases[] = {
        {"every byte value", allBytes, 2},
        {"NUL bytes", std::string(1000, '\0'), 1},
        {"a 10 MB line", std::string(10'000'000, 'x') + " y", 1}, // NOLINT(bugprone-string-constructor)
        {"no line end", "abc def ghi", 1},
        {"only CRs", std::string(5000, '\r'), 5000},
        {"only LFs", std::string(100, '\n'), 1},
        {"LFs around line ends", "\n\r\n\n\r", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypeParam reader;
        reader.SetFileName(this->folder.Write("bad.txt", c.bytes));
        int lines = 0;
        for (; !reader.EndOfFile() && lines <= c.lines; ++lines) {
            try {
                reader.ReadRecord();
            } catch (const VemError& e) {
                EXPECT_EQ(e.Number(), kErrNoSeparator);
            }
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_FALSE(reader.ReadRecord());
    }
}

// A fixture of its own for the readers that have mFree and AantalRecords, which CTxtFile does not
// define.
template <typename Reader> class CountingReader : public EveryReader<Reader> {};

using CountingReaders = ::testing::Types<CSynoniemFile, CVEMFile>;
TYPED_TEST_SUITE(CountingReader, CountingReaders);

TYPED_TEST(CountingReader, HandleNumbersAreFreeNumbersGivenBack) {
    const std::string path = this->folder.Write("a.txt", "1 een\r\n");
    TypeParam kept;
    EXPECT_EQ(kept.mFree, 0);
    int32_t released = 0;
    {
        TypeParam gone;
        // This file is opened before the one in kept, so its number is the one that comes free at
        // the end of the block and that next must get. The test compares with that number and not
        // with a fixed one, as other files may be open.
        gone.SetFileName(path);
        released = gone.mFree;
        kept.SetFileName(path);
        EXPECT_GT(released, 0);
        EXPECT_GT(kept.mFree, 0);
        EXPECT_NE(kept.mFree, released);
    }
    TypeParam next;
    next.SetFileName(path);
    EXPECT_EQ(next.mFree, released) << "a destroyed reader closes its file";
    kept.CloseFileName();
    EXPECT_EQ(kept.mFree, 0);
}

int32_t SynoniemCount(const std::string& path) {
    // A temporary reader is enough, because AantalRecords opens the file itself and needs no
    // SetFileName first.
    return CSynoniemFile().AantalRecords(path);
}
int32_t VEMCount(const std::string& path) {
    return CVEMFile().AantalRecords(path);
}

TEST(AantalRecords, CountsLinesByEachReadersRule) {
    // In "a\rb\r\nc\nd" the lines are "a", "b" and "c\nd", so three. The header is left out of the
    // VEM count because it begins with "VEM", while "VE x", "vem" and the blank line are counted.
    // A line end at the end of the file does not start another line.
    const struct {
        const char* name;
        std::string bytes;
        int32_t synoniem;
        int32_t vem;
    } cases[] = {
        {"header and three records", "VEMcod OplCod vn Opleidingsbenaming\r\n1 a\r\n2 b\r\n3 c\r\n", 4, 3},
        {"empty file", "", 0, 0},
        {"line ends of each kind", "a\rb\r\nc\nd", 3, 3},
        {"blank lines count, VEM only in capitals", "VEM\r\n\r\nVE x\r\nvem\r\n", 4, 3},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.Write("count.txt", c.bytes);
        EXPECT_EQ(SynoniemCount(path), c.synoniem);
        EXPECT_EQ(VEMCount(path), c.vem);
    }
}

TYPED_TEST(CountingReader, AantalRecordsClosesTheOwnFile) {
    TypeParam reader;
    reader.SetFileName(this->folder.Write("open.txt", "1 een\r\n"));
    // The counted lines hold no separator: counting does not split them, so none is needed and no
    // error is raised.
    EXPECT_EQ(reader.AantalRecords(this->folder.Write("other.txt", "a\r\nb\r\n")), 2);
    EXPECT_EQ(reader.FileName(), "");
    EXPECT_EQ(reader.mFree, 0);
    EXPECT_TRUE(reader.EndOfFile());
}

TYPED_TEST(CountingReader, AantalRecordsOfAFileThatCannotBeRead) {
    const struct {
        std::string name;
        int number;
    } cases[] = {{this->folder.Path("missing.txt"), ENOENT}, {this->folder.Path(""), EISDIR}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypeParam reader;
        const VemError e = Raised([&] { reader.AantalRecords(c.name); });
        EXPECT_EQ(e.Number(), c.number);
        // The source names AantalRecords and not FileName, although the text of the error is the
        // same as for a failed SetFileName.
        EXPECT_EQ(e.Source(), this->prefix + "AantalRecords");
        EXPECT_EQ(e.Description(), "Failed to open file: " + c.name);
    }
}

} // namespace
} // namespace vemkern
