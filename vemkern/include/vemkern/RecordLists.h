#pragma once

// In-memory tables of the records the readers deliver. Each is a 1-based array whose
// index the caller chooses: valid indexes run from 1 to the capacity, which starts at a
// fixed size and doubles (once per Add) when an Add names an index beyond it. A slot
// never filled reads as empty text. Count counts the calls of Add, not the slots used.
// An index outside 1 to the capacity raises VemError kErrOutOfRange.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vemkern {

namespace detail {

// The storage and index rules shared by the three tables: entries of a fixed number of
// text fields. Entries sit in blocks of fixed size that are made as the indexes used
// reach them, so that growing the capacity never moves an entry.
class TextTable {
public:
    TextTable(const char* className, std::size_t fieldCount, int32_t capacity);

    // Moves the fields into entry i; `member` names the caller in an error's source.
    void Add(int32_t i, std::span<std::string> fields, const char* member);
    const std::string& Field(int32_t i, std::size_t field, const char* member) const;
    int32_t Count() const { return mCount; }

private:
    void CheckIndex(int64_t i, const char* member) const;

    const char* mClassName;
    std::size_t mFieldCount;
    int64_t mCapacity;
    int32_t mCount = 0;
    std::vector<std::unique_ptr<std::string[]>> mBlocks; // kBlockEntries entries each, row by row
};

} // namespace detail

// VEM code, education number and description per entry; initial capacity 14000.
class CVEMList {
public:
    CVEMList();
    void Add(std::string sVEMCode, std::string sVEMOpleidingsnummer, std::string sVEMOmschrijving, int32_t i);
    int32_t Count() const { return mTable.Count(); }
    const std::string& VEMCode(int32_t i) const;
    const std::string& VEMOpleidingsnummer(int32_t i) const;
    const std::string& VEMOmschrijving(int32_t i) const;

private:
    detail::TextTable mTable;
};

// Every education record (synonym) of the education file; initial capacity 14000.
class CSynoniemList {
public:
    CSynoniemList();
    void Add(std::string sSynVEMCode, std::string sOpleidingsnummer, std::string sVolgnummer,
             std::string sNaam, std::string sHoofdnaam, std::string sOpleidingEnVolgNummer,
             std::string sRichtingEnNiveau, int32_t k);
    int32_t SynCount() const { return mTable.Count(); }
    const std::string& SynVEMCode(int32_t k) const;
    const std::string& Opleidingsnummer(int32_t k) const;
    const std::string& Volgnummer(int32_t k) const;
    const std::string& OpleidingEnVolgNummer(int32_t k) const;
    const std::string& Naam(int32_t k) const;
    const std::string& Hoofdnaam(int32_t k) const;
    const std::string& RichtingEnNiveau(int32_t k) const;

private:
    detail::TextTable mTable;
};

// The code book: code, description and the name of the code list it came from;
// initial capacity 2000.
class CCodering {
public:
    CCodering();
    void Add(std::string sCode, std::string sOmschrijving, std::string sUitFile, int32_t i);
    int32_t Count() const { return mTable.Count(); }
    const std::string& Code(int32_t i) const;
    const std::string& Omschrijving(int32_t i) const;
    const std::string& UitFile(int32_t i) const;
    // "<code> <omschrijving>" of the first entry (in index order up to Count) whose code
    // and list name equal the given ones exactly; empty text when none does.
    std::string FindCodeOmschrijving(const std::string& sCode, const std::string& sUitFile) const;

private:
    detail::TextTable mTable;
};

} // namespace vemkern
