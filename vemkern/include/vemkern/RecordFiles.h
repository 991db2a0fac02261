#pragma once

// Readers of the classification's record files: one line per call, fields at fixed
// positions or around a separator. Text is 8-bit (one byte per character) and is never
// decoded. A line ends at CR LF or at a lone CR; a lone LF is part of the line. A last
// line without a line end is still a line.
//
// Each reader holds at most one open file (RAII: destroying it closes the file), reads
// strictly forward and exposes the fields of the last line read. Failures are VemError
// with the class prefix ("CTxtFiles.", "CSynoniemFile.", "CVEMFile.") plus the member as
// source. A read failure of the system after the open is raised as
// "Failed to read file: " + FileName with the system's error number.

#include <cstdint>
#include <memory>
#include <string>

namespace vemkern {

namespace detail {
class LineReader;
}

// Reads a code list: code, separator, description.
class CTxtFile {
public:
    CTxtFile();
    ~CTxtFile();
    CTxtFile(const CTxtFile&) = delete;
    CTxtFile& operator=(const CTxtFile&) = delete;
    CTxtFile(CTxtFile&&) noexcept;
    CTxtFile& operator=(CTxtFile&&) noexcept;

    void CloseFileName();
    const std::string& FileName() const { return mFileName; }
    // Opens the file; fails when a file is open already or the file cannot be opened.
    void SetFileName(const std::string& sFileName);
    const std::string& Seperator() const { return mSeperator; }
    void SetSeperator(std::string sSeperator) { mSeperator = std::move(sSeperator); }
    const std::string& Code() const { return mCode; }
    const std::string& Omschrijving() const { return mOmschrijving; }
    const std::string& Record() const { return mRecord; }
    // False at the end of the file (or with no file open) and on a blank line without the
    // separator; the lines after a blank line stay readable.
    bool ReadRecord();
    // True when no character is left to read, and when no file is open.
    bool EndOfFile() const;

private:
    void ClearLineFields();

    std::string mFileName;
    std::unique_ptr<detail::LineReader> mReader;
    std::string mSeperator = " ";
    std::string mRecord;
    std::string mCode;
    std::string mOmschrijving;
    std::string mLine; // the line being read, kept for its capacity
};

// Reads the education file: fixed columns, one line per education name.
class CSynoniemFile {
public:
    // The handle number of the open file, 0 when none. Writing it changes nothing but the
    // value read back; the reader tracks its open file itself.
    int32_t mFree = 0;

    CSynoniemFile();
    ~CSynoniemFile();
    CSynoniemFile(const CSynoniemFile&) = delete;
    CSynoniemFile& operator=(const CSynoniemFile&) = delete;
    CSynoniemFile(CSynoniemFile&&) noexcept;
    CSynoniemFile& operator=(CSynoniemFile&&) noexcept;

    void CloseFileName();
    // Closes the own file, then counts every line of sFileName.
    int32_t AantalRecords(const std::string& sFileName);
    const std::string& FileName() const { return mFileName; }
    void SetFileName(const std::string& sFileName);
    const std::string& Seperator() const { return mSeperator; }
    void SetSeperator(std::string sSeperator) { mSeperator = std::move(sSeperator); }
    const std::string& RecordString() const { return mRecordString; }
    const std::string& SynVEMCode() const { return mSynVEMCode; }
    const std::string& Opleidingsnummer() const { return mOpleidingsnummer; }
    const std::string& Volgnummer() const { return mVolgnummer; }
    const std::string& OpleidingEnVolgNummer() const { return mOpleidingEnVolgNummer; }
    const std::string& Naam() const { return mNaam; }
    const std::string& Hoofdnaam() const { return mHoofdnaam; }
    const std::string& RichtingEnNiveau() const { return mRichtingEnNiveau; }
    // Reads one line; keeps it only if it holds strFilterTekst (Hoofdnaam from column 103).
    bool ReadFilteredRecord(const std::string& strFilterTekst);
    bool ReadRecord();
    bool EndOfFile() const;

private:
    void StoreFields(const std::string& line, std::size_t hoofdnaamStart);
    void ClearLineFields();

    std::string mFileName;
    std::unique_ptr<detail::LineReader> mReader;
    std::string mSeperator = " ";
    std::string mRecordString;
    std::string mSynVEMCode;
    std::string mNaam;
    std::string mHoofdnaam;
    std::string mOpleidingsnummer;
    std::string mVolgnummer;
    std::string mOpleidingEnVolgNummer;
    std::string mRichtingEnNiveau;
    std::string mLine;
};

// Reads a record file of VEM code, education number and description.
class CVEMFile {
public:
    // The handle number of the open file, 0 when none (see CSynoniemFile::mFree).
    int32_t mFree = 0;

    CVEMFile();
    ~CVEMFile();
    CVEMFile(const CVEMFile&) = delete;
    CVEMFile& operator=(const CVEMFile&) = delete;
    CVEMFile(CVEMFile&&) noexcept;
    CVEMFile& operator=(CVEMFile&&) noexcept;

    void CloseFileName();
    // Closes the own file, then counts the lines of sFileName that do not start with "VEM".
    int32_t AantalRecords(const std::string& sFileName);
    const std::string& FileName() const { return mFileName; }
    void SetFileName(const std::string& sFileName);
    const std::string& Seperator() const { return mSeperator; }
    void SetSeperator(std::string sSeperator) { mSeperator = std::move(sSeperator); }
    const std::string& RecordString() const { return mRecordString; }
    const std::string& VEMCode() const { return mVEMCode; }
    const std::string& VEMOpleidingsnummer() const { return mVEMOpleidingsnummer; }
    const std::string& VEMOmschrijving() const { return mVEMOmschrijving; }
    bool ReadFilteredRecord(const std::string& strFilterTekst);
    bool ReadRecord();
    bool EndOfFile() const;

private:
    void StoreFields(const std::string& line, std::size_t separatorPos, bool trimmed);
    void ClearLineFields();

    std::string mFileName;
    std::unique_ptr<detail::LineReader> mReader;
    std::string mSeperator = " ";
    std::string mRecordString;
    std::string mVEMCode;
    std::string mVEMOmschrijving;
    std::string mVEMOpleidingsnummer;
    std::string mLine;
};

} // namespace vemkern
