#pragma once

#include <vemkern/NodeTree.h>
#include <vemkern/RecordLists.h>

#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

// What a fill needs of one education, taken from its VEM code once at load.
struct EducationKey {
    char code[6]; // the VEM code, its first `length` characters
    uint8_t length;
    int8_t sector; // SectorNumber of BepaalSectorCode of positions 3-4; -1 when not a number
    std::string_view Code() const { return {code, length}; }
};

// The record texts of the loaded classification, one after another. Room is taken without
// being written, so that the threads that write the texts part by part are the first to touch
// their own part's memory, side by side.
class RecordTexts {
public:
    void resize(size_t size) { mBytes.resize(size); }
    RecordTexts& operator+=(std::string_view text) {
        mBytes.insert(mBytes.end(), text.begin(), text.end());
        return *this;
    }
    size_t size() const { return mBytes.size(); }
    char* data() { return mBytes.data(); }
    const char* data() const { return mBytes.data(); }
    operator std::string_view() const { return {mBytes.data(), mBytes.size()}; }

private:
    // Leaves a new element unwritten where std::allocator would write a zero.
    template <class T> struct UnwrittenAllocator : std::allocator<T> {
        template <class U> struct rebind { using other = UnwrittenAllocator<U>; };
        UnwrittenAllocator() = default;
        template <class U> UnwrittenAllocator(const UnwrittenAllocator<U>&) noexcept {}
        template <class U> void construct(U* at) noexcept { ::new (static_cast<void*>(at)) U; }
        template <class U, class... Args> void construct(U* at, Args&&... args) {
            ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
        }
    };
    std::vector<char, UnwrittenAllocator<char>> mBytes;
};

// The loaded classification: built once per search window, read-only afterwards.
struct Classification {
    std::shared_ptr<vemkern::CGroupNode> moTopNode;
    vemkern::CSynoniemList moSynoniemList;
    vemkern::CCodering moCodering;
    std::vector<std::string> levelLines; // lines of the level file, entry 1 onwards

    // Per education k (index k - 1): its key and its record text in lower case; the texts
    // lie one after another in `texts`, text i from textBegin[i] to textBegin[i+1] - 1.
    std::vector<EducationKey> keys;
    RecordTexts texts;
    std::vector<uint32_t> textBegin{0};
    // Index (0-based) of the first education whose sector is not a number; -1 when none.
    int32_t firstInvalidSector = -1;

    // The accumulated description of a failure that ended the load, as the message shows
    // it (paths as the file manager shows them); the parts before it stay loaded.
    std::optional<QString> loadError;
    int32_t loadErrorNumber = 0;
    // What the user is told about files that loaded, but not quite as written: one
    // message per file.
    std::vector<QString> loadNotices;

    int32_t Count() const { return static_cast<int32_t>(keys.size()); }
    std::string_view Text(int32_t i) const {
        return static_cast<std::string_view>(texts).substr(textBegin[i], textBegin[i + 1] - textBegin[i] - 1);
    }

    // The record texts without accents (WithoutAccents), laid out like `texts`; made at
    // the first call (from any thread, once), so that a search that counts accents costs
    // no memory for them. Made from the texts as they are then: call it after the load.
    struct Texts {
        std::string texts;
        std::vector<uint32_t> textBegin{0};
    };
    const Texts& TextsWithoutAccents() const;

    // The classification's abbreviations document as the matching index takes it (lines of
    // "abbreviation  words", Windows-1252); empty when there is none.
    std::string abbreviations;

    // The index of type Index over this classification, made by make() (which returns a
    // std::shared_ptr<const Index>) at the first call for that type, from any thread, once,
    // and kept with the classification. The areas above keep their indexes here without
    // this one knowing them. Made from the classification as it is then: call it after the load.
    template <class Index, class Make> const Index& MadeIndex(Make&& make) const {
        Slot& slot = mIndexes->SlotFor(typeid(Index));
        std::call_once(slot.made, [&] { slot.index = std::forward<Make>(make)(); });
        return *static_cast<const Index*>(slot.index.get());
    }

private:
    struct Slot {
        std::once_flag made;
        std::shared_ptr<const void> index;
    };
    class Slots {
    public:
        Slot& SlotFor(std::type_index type);

    private:
        std::mutex mLock;
        std::vector<std::pair<std::type_index, std::unique_ptr<Slot>>> mSlots;
    };
    std::shared_ptr<Slots> mIndexes = std::make_shared<Slots>();
    struct MadeOnce {
        std::once_flag made;
        Texts texts;
    };
    std::shared_ptr<MadeOnce> mWithoutAccents = std::make_shared<MadeOnce>();
};

// The sector of a subsector (Decode::BepaalSectorCode); a code that is not a number
// raises the type-mismatch error.
std::string RequireSectorCode(std::string_view sSubsectorCode);
// A sector code as a number: its value when it is two digits (as every sector code made
// by BepaalSectorCode is), else -1.
int8_t SectorNumber(std::string_view sectorCode);
// The sector of an education's VEM code (of its positions 3-4) as a number; -1 when those
// are not a number.
int8_t EducationSectorNumber(std::string_view vemCode);
