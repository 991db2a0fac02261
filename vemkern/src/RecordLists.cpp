#include <vemkern/Background.h>
#include <vemkern/RecordLists.h>
#include <vemkern/VemError.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <future>
#include <limits>
#include <mutex>
#include <utility>

namespace vemkern {

namespace detail {

namespace {
constexpr std::size_t kBlockEntries = 1024;
constexpr std::size_t kArenaPiece = std::size_t{1} << 20;
// Once a table holds this many pieces it grows by large ones, each made ready on a helper
// thread while the one before fills.
constexpr std::size_t kSmallPieces = 16;
constexpr std::size_t kLargePiece = std::size_t{4} << 20;
constexpr std::size_t kPage = 4096;
// What Prefetch fetches of an entry: an education's fields up to its main name, mostly.
constexpr std::size_t kCacheLine = 64;
constexpr std::size_t kPrefetchLines = 3;
// A field's length: one byte below kLongField, else kLongField and four bytes.
constexpr unsigned char kLongField = 0xFF;

std::size_t EncodedSize(std::string_view field) {
    return (field.size() < kLongField ? 1 : 1 + sizeof(uint32_t)) + field.size();
}

char* Encode(char* out, std::string_view field) {
    if (field.size() < kLongField) {
        *out++ = static_cast<char>(field.size());
    } else {
        *out++ = static_cast<char>(kLongField);
        const auto size = static_cast<uint32_t>(field.size());
        std::memcpy(out, &size, sizeof size);
        out += sizeof size;
    }
    if (!field.empty()) // memcpy needs a valid pointer even for no bytes
        std::memcpy(out, field.data(), field.size());
    return out + field.size();
}

// A large piece with every page of it touched: most of what fresh memory costs is the
// system handing out its pages at their first touch.
std::unique_ptr<char[]> TouchedPiece() {
    auto piece = std::make_unique_for_overwrite<char[]>(kLargePiece);
    for (std::size_t at = 0; at < kLargePiece; at += kPage)
        piece[at] = 0;
    return piece;
}

std::mutex runnerMutex;
BackgroundRunner& Runner() {
    static BackgroundRunner runner;
    return runner;
}

BackgroundRunner CurrentRunner() {
    const std::lock_guard lock(runnerMutex);
    return Runner();
}

// The field at `at` and where the next one begins.
std::string_view Decode(const char*& at) {
    std::size_t size = static_cast<unsigned char>(*at++);
    if (size == kLongField) {
        uint32_t longSize = 0;
        std::memcpy(&longSize, at, sizeof longSize);
        at += sizeof longSize;
        size = longSize;
    }
    std::string_view field(at, size);
    at += size;
    return field;
}
} // namespace

// The next large piece, made ready by whoever comes first: the runner's task, or the table
// when it needs the piece before that task has started.
struct PieceAhead {
    std::atomic<bool> claimed = false;
    std::promise<std::unique_ptr<char[]>> made;
    std::future<std::unique_ptr<char[]>> ready = made.get_future();

    void MakeIfUnclaimed() {
        if (claimed.exchange(true))
            return;
        try {
            made.set_value(TouchedPiece());
        } catch (...) { // handed on to the table, which rethrows it when it takes the piece
            made.set_exception(std::current_exception());
        }
    }

    std::unique_ptr<char[]> Take() {
        MakeIfUnclaimed();
        return ready.get();
    }
};

TextTable::TextTable(const char* className, std::size_t fieldCount, int32_t capacity)
    : mClassName(className)
    , mFieldCount(fieldCount)
    , mCapacity(capacity) {}

TextTable::TextTable(TextTable&& other) noexcept {
    *this = std::move(other);
}

// The moved-from table is left empty, its free room with the pieces it gave away.
TextTable& TextTable::operator=(TextTable&& other) noexcept {
    if (this != &other) {
        mClassName = other.mClassName;
        mFieldCount = other.mFieldCount;
        mCapacity = other.mCapacity;
        mCount = std::exchange(other.mCount, 0);
        mBlocks = std::move(other.mBlocks);
        mArena = std::move(other.mArena);
        mFree = std::exchange(other.mFree, nullptr);
        mFreeBytes = std::exchange(other.mFreeBytes, 0);
        mNextPiece = std::move(other.mNextPiece);
    }
    return *this;
}

TextTable::~TextTable() = default;

void TextTable::CheckIndex(int64_t i, const char* member) const {
    if (i < 1 || i > mCapacity)
        throw VemError(kErrOutOfRange, std::string(mClassName) + "." + member,
                       "Index out of range: " + std::to_string(i));
}

// Room for one entry's bytes; an entry larger than a piece gets a piece of its own.
char* TextTable::Room(std::size_t bytes) {
    if (bytes > kArenaPiece) { // the rest of the current piece stays free
        mArena.push_back(std::make_unique_for_overwrite<char[]>(bytes));
        return mArena.back().get();
    }
    if (bytes > mFreeBytes)
        AddPiece();
    char* room = mFree;
    mFree += bytes;
    mFreeBytes -= bytes;
    return room;
}

// A small piece while the table is small, else the large one made ready meanwhile, and the
// next one started.
void TextTable::AddPiece() {
    if (mArena.size() < kSmallPieces) {
        mArena.push_back(std::make_unique_for_overwrite<char[]>(kArenaPiece));
        mFreeBytes = kArenaPiece;
    } else {
        mArena.push_back(mNextPiece ? std::exchange(mNextPiece, nullptr)->Take() : TouchedPiece());
        mFreeBytes = kLargePiece;
        StartNextPiece();
    }
    mFree = mArena.back().get();
}

// The next large piece, handed to the runner to make ready while this one fills; with no
// runner, or one that refuses, it is made when it is needed.
void TextTable::StartNextPiece() {
    const BackgroundRunner runner = CurrentRunner();
    if (!runner)
        return;
    auto next = std::make_shared<PieceAhead>();
    if (runner([next] { next->MakeIfUnclaimed(); }))
        mNextPiece = std::move(next);
}

void TextTable::Add(int32_t i, std::span<const std::string_view> fields, const char* member) {
    if (i > mCapacity)
        mCapacity = std::min<int64_t>(mCapacity * 2, std::numeric_limits<int32_t>::max());
    CheckIndex(i, member);
    const auto entry = static_cast<std::size_t>(i - 1);
    const std::size_t block = entry / kBlockEntries;
    while (mBlocks.size() <= block)
        mBlocks.push_back(std::make_unique<const char*[]>(kBlockEntries));
    std::size_t bytes = 0;
    for (std::string_view field : fields)
        bytes += EncodedSize(field);
    char* out = Room(bytes);
    mBlocks[block][entry % kBlockEntries] = out;
    for (std::string_view field : fields)
        out = Encode(out, field);
    ++mCount;
}

void TextTable::PrefetchLocation(int32_t i) const {
    const auto entry = static_cast<std::size_t>(i - 1); // i < 1 wraps to a block that does not exist
    const std::size_t block = entry / kBlockEntries;
    if (block < mBlocks.size())
        __builtin_prefetch(static_cast<const void*>(&mBlocks[block][entry % kBlockEntries]));
}

// Where entry i lies; nothing for an empty slot or an index without a block.
const char* TextTable::Location(int32_t i) const {
    const auto entry = static_cast<std::size_t>(i - 1); // i < 1 wraps to a block that does not exist
    const std::size_t block = entry / kBlockEntries;
    return block < mBlocks.size() ? mBlocks[block][entry % kBlockEntries] : nullptr;
}

void TextTable::Prefetch(int32_t i) const {
    if (const char* at = Location(i))
        for (std::size_t line = 0; line < kPrefetchLines; ++line)
            __builtin_prefetch(at + line * kCacheLine);
}

std::string_view TextTable::Field(int32_t i, std::size_t field, const char* member) const {
    CheckIndex(i, member);
    const char* at = Location(i);
    if (!at)
        return {};
    for (std::size_t skip = 0; skip < field; ++skip)
        Decode(at);
    return Decode(at);
}

void TextTable::Fields(int32_t i, std::span<std::string_view> fields, const char* member) const {
    CheckIndex(i, member);
    const char* at = Location(i);
    for (std::size_t f = 0; f < fields.size(); ++f)
        fields[f] = at && f < mFieldCount ? Decode(at) : std::string_view();
}

} // namespace detail

void SetBackgroundRunner(BackgroundRunner runner) {
    const std::lock_guard lock(detail::runnerMutex);
    detail::Runner() = std::move(runner);
}

// ---------------------------------------------------------------------------- CVEMList

CVEMList::CVEMList()
    : mTable("CVEMList", 3, 14000) {}

void CVEMList::Add(const std::string& sVEMCode, const std::string& sVEMOpleidingsnummer,
                   const std::string& sVEMOmschrijving, int32_t i) {
    const std::array<std::string_view, 3> fields{sVEMCode, sVEMOpleidingsnummer, sVEMOmschrijving};
    mTable.Add(i, fields, "Add");
}

std::string CVEMList::VEMCode(int32_t i) const {
    return std::string(mTable.Field(i, 0, "VEMCode"));
}
std::string CVEMList::VEMOpleidingsnummer(int32_t i) const {
    return std::string(mTable.Field(i, 1, "VEMOpleidingsnummer"));
}
std::string CVEMList::VEMOmschrijving(int32_t i) const {
    return std::string(mTable.Field(i, 2, "VEMOmschrijving"));
}

// ----------------------------------------------------------------------- CSynoniemList

namespace {
// The members' names, by field, for the source of an index error.
constexpr const char* kSynoniemMembers[] = {"SynVEMCode", "Opleidingsnummer",      "Volgnummer",      "Naam",
                                            "Hoofdnaam",  "OpleidingEnVolgNummer", "RichtingEnNiveau"};
} // namespace

CSynoniemList::CSynoniemList()
    : mTable("CSynoniemList", 7, 14000) {}

void CSynoniemList::Add(const std::string& sSynVEMCode, const std::string& sOpleidingsnummer,
                        const std::string& sVolgnummer, const std::string& sNaam,
                        const std::string& sHoofdnaam, const std::string& sOpleidingEnVolgNummer,
                        const std::string& sRichtingEnNiveau, int32_t k) {
    const std::array<std::string_view, 7> fields{sSynVEMCode, sOpleidingsnummer,      sVolgnummer,      sNaam,
                                                 sHoofdnaam,  sOpleidingEnVolgNummer, sRichtingEnNiveau};
    mTable.Add(k, fields, "Add");
}

std::string_view CSynoniemList::View(int32_t k, Field field) const {
    const auto f = static_cast<std::size_t>(field);
    return mTable.Field(k, f, kSynoniemMembers[f]);
}

void CSynoniemList::Views(int32_t k, std::span<std::string_view> fields) const {
    mTable.Fields(k, fields, "Views");
}

std::string CSynoniemList::SynVEMCode(int32_t k) const {
    return std::string(View(k, Field::SynVEMCode));
}
std::string CSynoniemList::Opleidingsnummer(int32_t k) const {
    return std::string(View(k, Field::Opleidingsnummer));
}
std::string CSynoniemList::Volgnummer(int32_t k) const {
    return std::string(View(k, Field::Volgnummer));
}
std::string CSynoniemList::Naam(int32_t k) const {
    return std::string(View(k, Field::Naam));
}
std::string CSynoniemList::Hoofdnaam(int32_t k) const {
    return std::string(View(k, Field::Hoofdnaam));
}
std::string CSynoniemList::OpleidingEnVolgNummer(int32_t k) const {
    return std::string(View(k, Field::OpleidingEnVolgNummer));
}
std::string CSynoniemList::RichtingEnNiveau(int32_t k) const {
    return std::string(View(k, Field::RichtingEnNiveau));
}

// --------------------------------------------------------------------------- CCodering

CCodering::CCodering()
    : mTable("CCodering", 3, 2000) {}

void CCodering::Add(const std::string& sCode, const std::string& sOmschrijving, const std::string& sUitFile,
                    int32_t i) {
    const std::array<std::string_view, 3> fields{sCode, sOmschrijving, sUitFile};
    mTable.Add(i, fields, "Add");
}

std::string CCodering::Code(int32_t i) const {
    return std::string(mTable.Field(i, 0, "Code"));
}
std::string CCodering::Omschrijving(int32_t i) const {
    return std::string(mTable.Field(i, 1, "Omschrijving"));
}
std::string CCodering::UitFile(int32_t i) const {
    return std::string(mTable.Field(i, 2, "UitFile"));
}

std::string CCodering::FindCodeOmschrijving(const std::string& sCode, const std::string& sUitFile) const {
    const int32_t count = Count();
    for (int32_t i = 1; i <= count; ++i) {
        if (mTable.Field(i, 2, "UitFile") == sUitFile && mTable.Field(i, 0, "Code") == sCode)
            return Code(i) + " " + Omschrijving(i);
    }
    return {};
}

} // namespace vemkern
