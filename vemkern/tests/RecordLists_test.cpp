#include <vemkern/Background.h>
#include <vemkern/RecordLists.h>
#include <vemkern/VemError.h>

#include <gtest/gtest.h>
#include <vemkern/testing/Raised.h>

#include <array>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace vemkern {
namespace {

// Each table through the same two operations: Add with every field set to `text`, and
// the read of its first field.
struct SynoniemListOps {
    using Table = CSynoniemList;
    // The number of slots a table has before the first Add. The boundary tests compute their
    // indexes from it, so it must equal the table's real starting size: with a smaller value here,
    // the read at capacity + 1 would raise nothing.
    static constexpr int32_t kCapacity = 14000;
    // All seven fields get the same text, so a swap between fields would not show here;
    // KeepsEveryFieldApart covers that.
    static void Add(Table& t, int32_t i, const std::string& s) { t.Add(s, s, s, s, s, s, s, i); }
    static std::string Read(const Table& t, int32_t i) { return t.SynVEMCode(i); }
    static int32_t Count(const Table& t) { return t.SynCount(); }
    static constexpr const char* kReadSource = "CSynoniemList.SynVEMCode";
    static constexpr const char* kAddSource = "CSynoniemList.Add";
};
struct VEMListOps {
    using Table = CVEMList;
    static constexpr int32_t kCapacity = 14000;
    static void Add(Table& t, int32_t i, const std::string& s) { t.Add(s, s, s, i); }
    static std::string Read(const Table& t, int32_t i) { return t.VEMCode(i); }
    static int32_t Count(const Table& t) { return t.Count(); }
    static constexpr const char* kReadSource = "CVEMList.VEMCode";
    static constexpr const char* kAddSource = "CVEMList.Add";
};
struct CoderingOps {
    using Table = CCodering;
    static constexpr int32_t kCapacity = 2000;
    static void Add(Table& t, int32_t i, const std::string& s) { t.Add(s, s, s, i); }
    static std::string Read(const Table& t, int32_t i) { return t.Code(i); }
    static int32_t Count(const Table& t) { return t.Count(); }
    static constexpr const char* kReadSource = "CCodering.Code";
    static constexpr const char* kAddSource = "CCodering.Add";
};

template <typename Ops> class EveryTable : public ::testing::Test {
protected:
    // When the call raises nothing, Raised reports that and returns an error with an empty source,
    // so the source comparison fails as well.
    void ExpectOutOfRange(const std::function<void()>& call, const char* source) {
        const VemError e = Raised(call);
        EXPECT_EQ(e.Number(), kErrOutOfRange);
        EXPECT_EQ(e.Source(), source);
    }
    typename Ops::Table table;
};

using Tables = ::testing::Types<SynoniemListOps, VEMListOps, CoderingOps>;
TYPED_TEST_SUITE(EveryTable, Tables);

TYPED_TEST(EveryTable, NewTableIsEmptyUpToItsCapacity) {
    constexpr int32_t capacity = TypeParam::kCapacity;
    EXPECT_EQ(TypeParam::Count(this->table), 0);
    EXPECT_EQ(TypeParam::Read(this->table, 1), "");
    EXPECT_EQ(TypeParam::Read(this->table, capacity), "");
    // Just outside both ends: with a capacity of 2000, index 2000 reads as empty but 2001 raises.
    for (int32_t i : {0, -1, capacity + 1})
        this->ExpectOutOfRange([&] { TypeParam::Read(this->table, i); }, TypeParam::kReadSource);
}

TYPED_TEST(EveryTable, EntriesReadBackInTheirPlaces) {
    for (int32_t i : {1, 2, 3})
        TypeParam::Add(this->table, i, "entry " + std::to_string(i));
    EXPECT_EQ(TypeParam::Count(this->table), 3);
    EXPECT_EQ(TypeParam::Read(this->table, 1), "entry 1");
    EXPECT_EQ(TypeParam::Read(this->table, 3), "entry 3");
    EXPECT_EQ(TypeParam::Read(this->table, 4), "");
    // Filling a slot again replaces its text yet still raises the count, so three filled slots
    // give a count of 4.
    TypeParam::Add(this->table, 2, "again");
    EXPECT_EQ(TypeParam::Read(this->table, 2), "again");
    EXPECT_EQ(TypeParam::Count(this->table), 4) << "the count counts the calls of Add";
}

// Short, long and very long texts, and the bytes a text may hold, round-trip unchanged, and
// a long entry leaves its neighbours whole.
TYPED_TEST(EveryTable, TextsOfEverySizeAndByteReadBackWhole) {
    std::string everyByte;
    for (int c = 0; c < 256; ++c)
        everyByte.push_back(static_cast<char>(c));
    const std::string texts[] = {"",
                                 "x",
                                 std::string(254, 'a'),
                                 std::string(255, 'b'),
                                 std::string(256, 'c'),
                                 everyByte,
                                 std::string((1 << 20) + 7, 'd'),
                                 "after the long one"};
    int32_t i = 0;
    for (const std::string& text : texts)
        TypeParam::Add(this->table, ++i, text);
    i = 0;
    for (const std::string& text : texts)
        EXPECT_TRUE(TypeParam::Read(this->table, ++i) == text)
            << "entry " << i << " of " << text.size() << " bytes";
}

TYPED_TEST(EveryTable, CapacityDoublesOncePerAdd) {
    constexpr int32_t capacity = TypeParam::kCapacity;
    // One slot too far doubles the capacity: for 14000, adding at 14001 makes 28000 readable while
    // 28001 still raises.
    TypeParam::Add(this->table, capacity + 1, "grown");
    EXPECT_EQ(TypeParam::Read(this->table, capacity + 1), "grown");
    EXPECT_EQ(TypeParam::Read(this->table, 2 * capacity), "");
    this->ExpectOutOfRange([&] { TypeParam::Read(this->table, 2 * capacity + 1); }, TypeParam::kReadSource);
    // The last slot that a single further doubling reaches, from 28000 to 56000.
    TypeParam::Add(this->table, 4 * capacity, "grown twice");
    EXPECT_EQ(TypeParam::Read(this->table, 4 * capacity), "grown twice");
    EXPECT_EQ(TypeParam::Count(this->table), 2);
}

TYPED_TEST(EveryTable, FailedAddStoresAndCountsNothing) {
    constexpr int32_t capacity = TypeParam::kCapacity;
    // The last index needs more than one doubling, for example 4001 with a capacity of 2000, so
    // Add refuses it.
    for (int32_t i : {0, -5, 2 * capacity + 1}) {
        SCOPED_TRACE(i);
        // A new table for each index, so the count of 0 is checked without traces of the previous
        // failure.
        typename TypeParam::Table table;
        this->ExpectOutOfRange([&] { TypeParam::Add(table, i, "x"); }, TypeParam::kAddSource);
        EXPECT_EQ(TypeParam::Count(table), 0);
        EXPECT_EQ(TypeParam::Read(table, 1), "");
    }
}

// A table of tens of megabytes, as a large education file fills, grows by large pieces
// made ready meanwhile: every entry reads back whole, also from the table it was moved to.
TEST(SynoniemList, ALargeListReadsBackEveryEntry) {
    // The text follows from the index alone, so it can be rebuilt for comparison: 100 gives "100"
    // and then 403 times 'w'.
    const auto text = [](int32_t i) {
        return std::to_string(i) + std::string(400 + i % 97, static_cast<char>('a' + i % 26));
    };
    // Stays below the 14000 starting slots, so the text storage grows here but the number of slots
    // does not.
    constexpr int32_t kEntries = 10000; // 7 fields of some 450 bytes each: about 30 MB
    CSynoniemList list;
    for (int32_t i = 1; i <= kEntries; ++i) {
        const std::string t = text(i);
        list.Add(t, t, t, t, t, t, t, i);
    }
    const CSynoniemList moved = std::move(list);
    // A plain comparison with FAIL stops at the first bad entry instead of reporting thousands.
    for (int32_t i = 1; i <= kEntries; ++i)
        if (moved.Naam(i) != text(i) || moved.RichtingEnNiveau(i) != text(i))
            FAIL() << "entry " << i << " did not read back whole";
}

// The large pieces come out whole whatever the runner the program gives does with the work
// of making them ready: none, one that refuses (no thread to spare), one that takes the
// work and starts it only after the table is filled (the table makes every piece itself
// meanwhile), one that runs it on a thread at once.
TEST(SynoniemList, ALargeListReadsBackWhateverTheRunnerDoes) {
    std::vector<std::function<void()>> held;
    std::vector<std::thread> threads;
    const struct {
        const char* name;
        BackgroundRunner runner;
    } cases[] = {
        {"no runner", {}},
        {"refuses",
         [](const std::function<void()>&) {
             return false;
         }},
        {"starts late",
         [&](std::function<void()> task) {
             held.push_back(std::move(task));
             return true;
         }},
        {"own thread",
         [&](std::function<void()> task) {
             threads.emplace_back(std::move(task));
             return true;
         }},
    };
    const auto text = [](int32_t i) {
        return std::to_string(i) + std::string(2000, static_cast<char>('a' + i % 26));
    };
    constexpr int32_t kEntries = 6000; // 7 fields of 2 kB each: about 84 MB, some twenty large pieces
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetBackgroundRunner(c.runner);
        CSynoniemList list;
        for (int32_t i = 1; i <= kEntries; ++i) {
            const std::string t = text(i);
            list.Add(t, t, t, t, t, t, t, i);
        }
        SetBackgroundRunner({});
        if (c.name == std::string("starts late")) {
            EXPECT_FALSE(held.empty()) << "the runner got no work";
        }
        for (auto& task : held)
            task(); // every piece was taken already: the late work makes nothing the table uses
        for (auto& thread : threads)
            thread.join();
        held.clear();
        threads.clear();
        for (int32_t i = 1; i <= kEntries; ++i)
            if (list.Naam(i) != text(i) || list.RichtingEnNiveau(i) != text(i))
                FAIL() << "entry " << i << " did not read back whole";
    }
}

TEST(SynoniemList, KeepsEveryFieldApart) {
    CSynoniemList list;
    // Seven different texts, so two exchanged fields cannot go unnoticed.
    list.Add("311010", "123456", "01", "Timmerman", "Bouw en hout", "12345601", "101031", 1);
    EXPECT_EQ(list.SynVEMCode(1), "311010");
    EXPECT_EQ(list.Opleidingsnummer(1), "123456");
    EXPECT_EQ(list.Volgnummer(1), "01");
    EXPECT_EQ(list.Naam(1), "Timmerman");
    EXPECT_EQ(list.Hoofdnaam(1), "Bouw en hout");
    EXPECT_EQ(list.OpleidingEnVolgNummer(1), "12345601");
    EXPECT_EQ(list.RichtingEnNiveau(1), "101031");
    EXPECT_EQ(list.View(1, CSynoniemList::Field::Naam), "Timmerman");
    EXPECT_EQ(list.View(1, CSynoniemList::Field::RichtingEnNiveau), "101031");
    EXPECT_EQ(list.View(2, CSynoniemList::Field::Naam), "");
    EXPECT_THROW(list.View(0, CSynoniemList::Field::Naam), VemError);
}

// Many fields at once read the same texts as one by one: a long field (its length kept in
// more bytes) and the fields after it, empty texts beyond the seventh field and for a slot
// never filled, and the index check.
TEST(SynoniemList, ViewsReadsTheFirstFieldsAtOnce) {
    CSynoniemList list;
    const std::string longName(300, 'n');
    list.Add("311010", "123456", "01", longName, "Bouw en hout", "12345601", "101031", 1);
    // Skips slot 2, which stays unfilled for the loop below, and fills only the seventh field of
    // slot 3.
    list.Add("", "", "", "", "", "", "x", 3);
    std::array<std::string_view, 9> fields;
    list.Views(1, fields);
    EXPECT_EQ(fields, (std::array<std::string_view, 9>{"311010", "123456", "01", longName, "Bouw en hout",
                                                       "12345601", "101031", "", ""}));
    // The size of the array decides how many fields are read, counted from the first.
    std::array<std::string_view, 2> firstTwo;
    list.Views(1, firstTwo);
    EXPECT_EQ(firstTwo, (std::array<std::string_view, 2>{"311010", "123456"}));
    for (const int32_t k : {2, 3}) {
        // Old contents must be overwritten, also with empty texts; without this fill, results left
        // from an earlier call could pass for new ones.
        fields.fill("stale");
        list.Views(k, fields);
        EXPECT_EQ(fields[6], k == 3 ? "x" : "") << k;
        EXPECT_EQ(fields[5], "") << k;
        EXPECT_EQ(fields[8], "") << k;
    }
    EXPECT_THROW(list.Views(0, fields), VemError);
}

TEST(VEMList, KeepsEveryFieldApart) {
    CVEMList list;
    list.Add("311010", "123456", "Timmerman", 1);
    EXPECT_EQ(list.VEMCode(1), "311010");
    EXPECT_EQ(list.VEMOpleidingsnummer(1), "123456");
    EXPECT_EQ(list.VEMOmschrijving(1), "Timmerman");
}

TEST(Codering, FindCodeOmschrijvingMatchesCodeAndListExactly) {
    CCodering codes;
    EXPECT_EQ(codes.FindCodeOmschrijving("10", "sector"), "") << "empty code book";
    // Incremented before each use, so the four entries land in slots 1 to 4.
    int32_t i = 0;
    codes.Add("1", "Niveau een", "niveau", ++i);
    codes.Add("10", "Onderwijs", "sector", ++i);
    codes.Add("10", "Techniek", "subsector", ++i);
    codes.Add("10", "Later", "sector", ++i);
    // A hit returns the code, a space and the description; a miss returns an empty text, not an
    // error. Codes compare as text, so "01" does not find "1", and letter case and a trailing
    // space count too.
    const struct {
        const char* code;
        const char* uitFile;
        const char* found;
    } cases[] = {
        {"10", "sector", "10 Onderwijs"},   // the first match wins
        {"10", "subsector", "10 Techniek"}, // the list name keeps equal codes apart
        {"1", "niveau", "1 Niveau een"},
        {"01", "niveau", ""},
        {"10", "Sector", ""},
        {"1", "sector", ""}, // only under another list
        {"10 ", "sector", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codes.FindCodeOmschrijving(c.code, c.uitFile), c.found) << c.code << " in " << c.uitFile;
    EXPECT_EQ(codes.UitFile(3), "subsector");
    EXPECT_EQ(codes.Omschrijving(4), "Later");
}

} // namespace
} // namespace vemkern
