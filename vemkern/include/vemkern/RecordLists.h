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
#include <string_view>
#include <vector>

namespace vemkern {

namespace detail {

struct PieceAhead;

// The storage and index rules shared by the three tables: entries of a fixed number of
// text fields. An entry's fields lie together in one arena (each a length and its bytes),
// so that a table of a million entries holds no string objects and reading one entry
// touches one place; a table of entry locations, in blocks made as the indexes used reach
// them, finds them. An entry added again takes new room; the old bytes stay unused.
class TextTable {
public:
    TextTable(const char* className, std::size_t fieldCount, int32_t capacity);
    TextTable(TextTable&&) noexcept;
    TextTable& operator=(TextTable&&) noexcept;
    ~TextTable();

    // Copies the fields into entry i; `member` names the caller in an error's source.
    void Add(int32_t i, std::span<const std::string_view> fields, const char* member);
    // The field's text in place: valid while the table lives and entry i is not added again.
    std::string_view Field(int32_t i, std::size_t field, const char* member) const;
    // The first fields.size() fields of entry i in place, read in one pass (empty beyond
    // the table's fields).
    void Fields(int32_t i, std::span<std::string_view> fields, const char* member) const;
    int32_t Count() const { return mCount; }
    // Start fetching into the cache where entry i lies (its location), or the entry itself
    // (best once its location was fetched; its first few cache lines, which hold the
    // fields most readers want), for a reader that will soon want it.
    void PrefetchLocation(int32_t i) const;
    void Prefetch(int32_t i) const;

private:
    void CheckIndex(int64_t i, const char* member) const;
    const char* Location(int32_t i) const;
    char* Room(std::size_t bytes);
    void AddPiece();
    void StartNextPiece();

    const char* mClassName = "";
    std::size_t mFieldCount = 0;
    int64_t mCapacity = 0;
    int32_t mCount = 0;
    std::vector<std::unique_ptr<const char*[]>> mBlocks; // entry locations, nullptr for an empty slot
    std::vector<std::unique_ptr<char[]>> mArena;         // the fields' bytes, in pieces that never move
    char* mFree = nullptr;                               // the unused rest of the last piece
    std::size_t mFreeBytes = 0;
    std::shared_ptr<PieceAhead> mNextPiece; // a large piece being made ready meanwhile
};

} // namespace detail

// VEM code, education number and description per entry; initial capacity 14000.
class CVEMList {
public:
    CVEMList();
    void Add(const std::string& sVEMCode, const std::string& sVEMOpleidingsnummer,
             const std::string& sVEMOmschrijving, int32_t i);
    int32_t Count() const { return mTable.Count(); }
    std::string VEMCode(int32_t i) const;
    std::string VEMOpleidingsnummer(int32_t i) const;
    std::string VEMOmschrijving(int32_t i) const;

private:
    detail::TextTable mTable;
};

// Every education record (synonym) of the education file; initial capacity 14000.
class CSynoniemList {
public:
    CSynoniemList();
    void Add(const std::string& sSynVEMCode, const std::string& sOpleidingsnummer,
             const std::string& sVolgnummer, const std::string& sNaam, const std::string& sHoofdnaam,
             const std::string& sOpleidingEnVolgNummer, const std::string& sRichtingEnNiveau, int32_t k);
    int32_t SynCount() const { return mTable.Count(); }
    std::string SynVEMCode(int32_t k) const;
    std::string Opleidingsnummer(int32_t k) const;
    std::string Volgnummer(int32_t k) const;
    std::string OpleidingEnVolgNummer(int32_t k) const;
    std::string Naam(int32_t k) const;
    std::string Hoofdnaam(int32_t k) const;
    std::string RichtingEnNiveau(int32_t k) const;

    // Beyond the documented members, for the program's hot paths (a fill, a sort, an
    // export of a million rows): a field of entry k in place, without a copy. Valid while
    // the list lives and entry k is not added again; the index is checked as above.
    enum class Field {
        SynVEMCode,
        Opleidingsnummer,
        Volgnummer,
        Naam,
        Hoofdnaam,
        OpleidingEnVolgNummer,
        RichtingEnNiveau
    };
    std::string_view View(int32_t k, Field field) const;
    // The first fields.size() fields of entry k in place, in the order of Field, at once.
    void Views(int32_t k, std::span<std::string_view> fields) const;
    // Hints: entry k will be read soon. A reader going through the entries in another
    // order than theirs asks for the locations of entries further ahead than for the
    // entries themselves. Any k may be given.
    void PrefetchLocation(int32_t k) const { mTable.PrefetchLocation(k); }
    void Prefetch(int32_t k) const { mTable.Prefetch(k); }

private:
    detail::TextTable mTable;
};

// The code book: code, description and the name of the code list it came from;
// initial capacity 2000.
class CCodering {
public:
    CCodering();
    void Add(const std::string& sCode, const std::string& sOmschrijving, const std::string& sUitFile,
             int32_t i);
    int32_t Count() const { return mTable.Count(); }
    std::string Code(int32_t i) const;
    std::string Omschrijving(int32_t i) const;
    std::string UitFile(int32_t i) const;
    // "<code> <omschrijving>" of the first entry (in index order up to Count) whose code
    // and list name equal the given ones exactly; empty text when none does.
    std::string FindCodeOmschrijving(const std::string& sCode, const std::string& sUitFile) const;

private:
    detail::TextTable mTable;
};

} // namespace vemkern
