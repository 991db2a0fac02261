// Reads arbitrary bytes as a file of answers. Input: byte 1 picks the file's name (.txt,
// .csv or .tsv) and the answer column (0-3), the rest is the file. Checks that a file is
// refused or read, that the answers come in the order of their lines, are not blank and
// hold no raw control character, and that the records of the file, written again by the
// delimited-text writer, read back as the same fields.

#define VEM_FUZZ_TARGET "fuzz_answers"
#include "FuzzSupport.h"

#include "rules/coding/Answers.h"
#include "rules/delimited/Fields.h"
#include "rules/delimited/FileText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzzsupport::Require;

bool HasRawControl(std::string_view text) {
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 32 && c != '\t' && c != '\r' && c != '\n') || u == 127)
            return true;
    }
    return false;
}

void CheckRoundTrip(std::string_view text, Delimited::Separator separator) {
    const std::vector<Delimited::Record> records = Delimited::Records(text, separator);
    std::string written;
    for (const Delimited::Record& record : records)
        Delimited::AppendRecord(written, record.fields, separator);
    const std::vector<Delimited::Record> back = Delimited::Records(written, separator);
    Require(back.size() == records.size(), "a written record reads back as another number of records");
    for (size_t i = 0; i < records.size(); ++i) {
        Require(back[i].fields.size() == records[i].fields.size(),
                "a written record reads back with other fields");
        for (size_t j = 0; j < records[i].fields.size(); ++j)
            Require(Delimited::WithoutFormulaGuard(back[i].fields[j]) == records[i].fields[j],
                    "a written field reads back as another text");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    static const char* const names[] = {"a.txt", "a.csv", "a.tsv", "a.CSV"};
    const std::string_view name = names[data[0] % 4];
    const size_t column = (data[0] >> 2) % 4;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (Coding::NotAnswersReason(bytes))
        return 0;
    const Coding::AnswerFile file = Coding::ReadAnswers(bytes, name, column);
    int32_t previous = 0;
    for (const Coding::Answer& answer : file.antwoorden) {
        Require(answer.regel > previous, "answers out of the order of their lines");
        previous = answer.regel;
        Require(answer.tekst.find_first_not_of(" \t") != std::string::npos, "a blank answer");
        Require(!HasRawControl(answer.tekst), "a raw control character in an answer");
    }
    const std::string text = Delimited::TextOfFile(bytes).text;
    CheckRoundTrip(text, Delimited::Separator::Semicolon);
    CheckRoundTrip(text, Delimited::Separator::Tab);
    return 0;
}
