// Reads arbitrary bytes as an answer book. Checks that a file is refused with a reason or
// read; that a book read holds each answer and number once, sorted, with a count of at
// least one; and that the book, written again, reads back the same and is written the
// same once more (the file of a book does not change by being read and saved).

#define VEM_FUZZ_TARGET "fuzz_answer_book"
#include "FuzzSupport.h"

#include "rules/coding/AnswerBook.h"

#include <vemkern/VemError.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace {

using fuzzsupport::Require;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Coding::AnswerBook book;
    try {
        book = Coding::ParseBook(bytes);
    } catch (const vemkern::VemError& e) {
        Require(e.Number() == vemkern::kErrInvalidArgument && !e.Description().empty(),
                "a book refused without a reason");
        return 0;
    }
    const std::vector<Coding::BookEntry>& entries = book.Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        Require(entries[i].count >= 1, "an entry without a count");
        Require(!entries[i].text.empty() && entries[i].text == Coding::BookKey(entries[i].text),
                "an answer not kept as the engine reads it");
        Require(i == 0 || std::tie(entries[i - 1].text, entries[i - 1].number) <
                              std::tie(entries[i].text, entries[i].number),
                "entries out of order or twice");
    }
    const std::string written = Coding::BookText(book);
    const Coding::AnswerBook back = Coding::ParseBook(written);
    Require(back.Entries() == entries, "a book written reads back as another");
    Require(Coding::BookText(back) == written, "a book read and written again changes");
    return 0;
}
