/*
 * Reads text files line by line into records, for one reader that splits at a separator, one that
 * cuts fixed columns and one whose columns shift with the separator's place. SetFileName opens a
 * file, each read takes one line through mLine into the fields, and CloseFileName must come before
 * another file is opened. The readers share the helpers in the unnamed namespace for opening,
 * closing and turning read failures into VemError. False from a read can mean a blank line or a
 * filter miss as well as the end; EndOfFile tells them apart.
 */
#include <vemkern/Cp1252.h>
#include <vemkern/RecordFiles.h>
#include <vemkern/VemError.h>

#include "LineReader.h"

namespace vemkern {

using detail::AssignPart;
using detail::AssignTrimmed;
using detail::FindText;
using detail::LineReader;

namespace {

// Joined with a member's name these make an error's source, as in CTxtFiles.ReadRecord. The tests
// compare that text in full, so the plural here matters although the class is CTxtFile.
constexpr const char* kTxtPrefix = "CTxtFiles.";
constexpr const char* kSynoniemPrefix = "CSynoniemFile.";
constexpr const char* kVEMPrefix = "CVEMFile.";

std::string Source(const char* prefix, const char* member) {
    return std::string(prefix) + member;
}

// Writing FileName: opens newName unless a file is open already.
void OpenReader(std::unique_ptr<LineReader>& reader, std::string& fileName, const std::string& newName,
                const char* prefix) {
    // Thrown outside the try block, so a refused second open leaves both the open reader and its
    // fileName as they were.
    if (reader)
        throw VemError(kErrFileAlreadyOpen, Source(prefix, "FileName"), "File already open: " + fileName);
    try {
        reader = std::make_unique<LineReader>(newName, Source(prefix, "FileName"));
        fileName = newName;
    } catch (...) {
        // When the open throws, reader has not been assigned and is still null; with the name
        // cleared too, the object is closed and can try another file.
        fileName.clear();
        throw;
    }
}

void CloseReader(std::unique_ptr<LineReader>& reader, std::string& fileName) {
    reader.reset();
    fileName.clear();
}

// A null reader counts as the end, so a loop on EndOfFile stops at once without a file, and
// NextLine may use the pointer once this gives false.
bool AtEnd(const std::unique_ptr<LineReader>& reader) {
    return !reader || reader->AtEnd();
}

// The next line into `line`; false at the end of the file (and when no file is open).
bool NextLine(const std::unique_ptr<LineReader>& reader, std::string& line, const char* prefix,
              const char* member, const std::string& fileName) {
    if (AtEnd(reader))
        return false;
    try {
        reader->ReadLine(line);
    } catch (const detail::ReadFailure& failure) {
        throw VemError(failure.number, Source(prefix, member), "Failed to read file: " + fileName);
    }
    return true;
}

VemError NoSeparator(const char* prefix, const char* member, const std::string& fileName) {
    return VemError(kErrNoSeparator, Source(prefix, member), "No seperator in file: " + fileName);
}

// Counts the lines of a file for which `counts` holds; every failure is reported as a
// failed open of that file.
template <typename Predicate>
int32_t CountLines(const std::string& fileName, const char* prefix, Predicate counts) {
    const std::string source = Source(prefix, "AantalRecords");
    // The constructor gets the source because it raises its own VemError when the open fails; the
    // catch below gives later read failures the same text.
    LineReader counter(fileName, source);
    std::string line;
    int32_t count = 0;
    try {
        while (!counter.AtEnd()) {
            counter.ReadLine(line);
            if (counts(line))
                ++count;
        }
    } catch (const detail::ReadFailure& failure) {
        throw VemError(failure.number, source, "Failed to open file: " + fileName);
    }
    return count;
}

} // namespace

// ---------------------------------------------------------------------------- CTxtFile

CTxtFile::CTxtFile() = default;
// Defined here, where LineReader is a complete type: unique_ptr needs that to delete it.
CTxtFile::~CTxtFile() = default;
CTxtFile::CTxtFile(CTxtFile&&) noexcept = default;
CTxtFile& CTxtFile::operator=(CTxtFile&&) noexcept = default;

void CTxtFile::CloseFileName() {
    CloseReader(mReader, mFileName);
}

void CTxtFile::SetFileName(const std::string& sFileName) {
    OpenReader(mReader, mFileName, sFileName, kTxtPrefix);
}

bool CTxtFile::EndOfFile() const {
    return AtEnd(mReader);
}

bool CTxtFile::ReadRecord() {
    if (!NextLine(mReader, mLine, kTxtPrefix, "ReadRecord", mFileName)) {
        ClearLineFields();
        return false;
    }
    const std::size_t separator = FindText(mLine, mSeperator);
    if (separator == std::string::npos) {
        // The throw comes before any field changes, so the previous record stays readable after
        // the error. The line itself is used up, and the next call reads the one after it.
        if (!IsBlank(mLine))
            throw NoSeparator(kTxtPrefix, "ReadRecord", mFileName);
        ClearLineFields();
        return false;
    }
    AssignTrimmed(mCode, mLine, 0, separator);
    // One character is skipped whatever the separator's length. An empty separator is found at 0,
    // so "11 Bouw;x" gives an empty code and "1 Bouw;x".
    AssignTrimmed(mOmschrijving, mLine, separator + 1, std::string::npos);
    // The swap must follow the cutting of the fields, which reads mLine. It saves a copy, and the
    // next read overwrites the old text left in mLine.
    mRecord.swap(mLine);
    return true;
}

void CTxtFile::ClearLineFields() {
    mCode.clear();
    mOmschrijving.clear();
    mRecord.clear();
}

// ----------------------------------------------------------------------- CSynoniemFile

namespace {
// The name's 94 characters from position 17 end at 110, so 111 is the first position after them.
// The filtered start lies nine earlier and takes in the last nine of the name's column.
constexpr std::size_t kHoofdnaamStart = 111;         // column 112
constexpr std::size_t kFilteredHoofdnaamStart = 102; // column 103
} // namespace

CSynoniemFile::CSynoniemFile() = default;
CSynoniemFile::~CSynoniemFile() = default;
CSynoniemFile::CSynoniemFile(CSynoniemFile&&) noexcept = default;
CSynoniemFile& CSynoniemFile::operator=(CSynoniemFile&&) noexcept = default;

void CSynoniemFile::CloseFileName() {
    CloseReader(mReader, mFileName);
    mFree = 0;
}

// Closes the reader's own file before counting, even if the count then fails. Blank lines and a
// header count too.
int32_t CSynoniemFile::AantalRecords(const std::string& sFileName) {
    CloseFileName();
    return CountLines(sFileName, kSynoniemPrefix, [](const std::string&) { return true; });
}

void CSynoniemFile::SetFileName(const std::string& sFileName) {
    OpenReader(mReader, mFileName, sFileName, kSynoniemPrefix);
    // Reached only after a successful open, so a refused second open leaves the first file's
    // number in mFree.
    mFree = mReader->Handle();
}

bool CSynoniemFile::EndOfFile() const {
    return AtEnd(mReader);
}

bool CSynoniemFile::ReadRecord() {
    if (!NextLine(mReader, mLine, kSynoniemPrefix, "ReadRecord", mFileName)) {
        ClearLineFields();
        mRecordString.clear();
        return false;
    }
    if (FindText(mLine, mSeperator) == std::string::npos) {
        if (!IsBlank(mLine))
            throw NoSeparator(kSynoniemPrefix, "ReadRecord", mFileName);
        ClearLineFields();
        mRecordString.clear();
        return false;
    }
    StoreFields(mLine, kHoofdnaamStart);
    mRecordString.swap(mLine);
    return true;
}

// Handles one line per call and does not search ahead. A miss keeps the earlier fields, and
// mRecordString is left alone throughout, so it still holds what ReadRecord last put there.
bool CSynoniemFile::ReadFilteredRecord(const std::string& strFilterTekst) {
    if (!NextLine(mReader, mLine, kSynoniemPrefix, "ReadFilteredRecord", mFileName)) {
        ClearLineFields();
        return false;
    }
    // The filter is tested before the separator: a line lacking both is a miss, not an error.
    if (FindText(mLine, strFilterTekst) == std::string::npos)
        return false;
    if (FindText(mLine, mSeperator) == std::string::npos)
        throw NoSeparator(kSynoniemPrefix, "ReadFilteredRecord", mFileName);
    StoreFields(mLine, kFilteredHoofdnaamStart);
    return true;
}

void CSynoniemFile::StoreFields(const std::string& line, std::size_t hoofdnaamStart) {
    AssignTrimmed(mSynVEMCode, line, 0, 6);
    AssignTrimmed(mOpleidingsnummer, line, 7, 6);
    AssignTrimmed(mVolgnummer, line, 14, 2);
    AssignTrimmed(mNaam, line, 17, 94);
    AssignTrimmed(mHoofdnaam, line, hoofdnaamStart, 94);
    mOpleidingEnVolgNummer.assign(mOpleidingsnummer).append(mVolgnummer);
    // The field of study (code positions 3-6) before the level (positions 1-2).
    AssignPart(mRichtingEnNiveau, mSynVEMCode, 2, 4);
    // "311010" gives "1010" and then "31", so "101031"; the two-character code "31" gives just
    // "31".
    mRichtingEnNiveau.append(mSynVEMCode, 0, 2);
}

// Leaves out mOpleidingEnVolgNummer and mRichtingEnNiveau, which keep their last values after a
// blank line or the end.
void CSynoniemFile::ClearLineFields() {
    mSynVEMCode.clear();
    mOpleidingsnummer.clear();
    mVolgnummer.clear();
    mNaam.clear();
    mHoofdnaam.clear();
}

// ---------------------------------------------------------------------------- CVEMFile

CVEMFile::CVEMFile() = default;
CVEMFile::~CVEMFile() = default;
CVEMFile::CVEMFile(CVEMFile&&) noexcept = default;
CVEMFile& CVEMFile::operator=(CVEMFile&&) noexcept = default;

void CVEMFile::CloseFileName() {
    CloseReader(mReader, mFileName);
    mFree = 0;
}

// Skips lines that begin with "VEM" in capitals. Comparing from position 0 also works for shorter
// lines, so an empty line counts.
int32_t CVEMFile::AantalRecords(const std::string& sFileName) {
    CloseFileName();
    return CountLines(sFileName, kVEMPrefix,
                      [](const std::string& line) { return line.compare(0, 3, "VEM") != 0; });
}

void CVEMFile::SetFileName(const std::string& sFileName) {
    OpenReader(mReader, mFileName, sFileName, kVEMPrefix);
    mFree = mReader->Handle();
}

bool CVEMFile::EndOfFile() const {
    return AtEnd(mReader);
}

bool CVEMFile::ReadRecord() {
    if (!NextLine(mReader, mLine, kVEMPrefix, "ReadRecord", mFileName)) {
        ClearLineFields();
        mRecordString.clear();
        return false;
    }
    const std::size_t separator = FindText(mLine, mSeperator);
    if (separator == std::string::npos) {
        if (!IsBlank(mLine))
            throw NoSeparator(kVEMPrefix, "ReadRecord", mFileName);
        ClearLineFields();
        mRecordString.clear();
        return false;
    }
    StoreFields(mLine, separator, false);
    mRecordString.swap(mLine);
    return true;
}

bool CVEMFile::ReadFilteredRecord(const std::string& strFilterTekst) {
    if (!NextLine(mReader, mLine, kVEMPrefix, "ReadFilteredRecord", mFileName)) {
        ClearLineFields();
        return false;
    }
    if (FindText(mLine, strFilterTekst) == std::string::npos)
        return false;
    const std::size_t separator = FindText(mLine, mSeperator);
    if (separator == std::string::npos)
        throw NoSeparator(kVEMPrefix, "ReadFilteredRecord", mFileName);
    StoreFields(mLine, separator, true);
    return true;
}

// The code stands before the separator; the education number has as many characters as
// the code and always starts at column 8; the description starts 8 columns after the
// separator (column 15 for the usual six-character code).
void CVEMFile::StoreFields(const std::string& line, std::size_t separatorPos, bool trimmed) {
    const auto assign = trimmed ? AssignTrimmed : AssignPart;
    assign(mVEMCode, line, 0, separatorPos);
    // The separator's position serves as a length here: in "3110 123456 Oms" it is 4, giving
    // "3456" from position 7 and "Oms" from position 12.
    assign(mVEMOpleidingsnummer, line, 7, separatorPos);
    AssignPart(mVEMOmschrijving, line, separatorPos + 8, std::string::npos);
}

void CVEMFile::ClearLineFields() {
    mVEMCode.clear();
    mVEMOpleidingsnummer.clear();
    mVEMOmschrijving.clear();
}

} // namespace vemkern
