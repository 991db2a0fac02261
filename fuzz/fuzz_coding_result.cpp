// Reads arbitrary bytes as a saved coding result over a small classification. Input: byte 1
// picks csv or tsv (the header is put in front, so every input is read as a result), the
// rest is the file after its header. Checks that every line read is a line the table can
// hold (a known education or none, a score of 0 to 100, a person's decision only with
// gekozen or geen), that the lines with an unknown status are named, and that the lines,
// written as a result again, read back the same.

#define VEM_FUZZ_TARGET "fuzz_coding_result"
#include "FuzzSupport.h"

#include "io/search/LoadClassification.h"
#include "rules/coding/CodingTable.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using fuzzsupport::Require;

std::string EducationLine(const char* code, const char* number, const char* name) {
    char line[256];
    std::snprintf(line, sizeof line, "%-6s %-6s %-2s %-94s%-94s\r\n", code, number, "01", name, name);
    return line;
}

// Three educations, two of them sharing a number.
const Classification& SmallClassification() {
    static const Classification c = [] {
        const auto folder =
            std::filesystem::temp_directory_path() / ("vem-fuzz-coding-result-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const auto write = [&](const char* name, const std::string& text) {
            std::ofstream(folder / name, std::ios::binary) << text;
            return QString::fromStdString((folder / name).string());
        };
        const SourceFiles files{write("niveausubniveau.txt", "3 Mbo\r\n"),
                                write("niveau.txt", "3 Mbo\r\n"),
                                write("subniveau.txt", "1 Eerste\r\n"),
                                write("sector.txt", "10 Techniek\r\n"),
                                write("subsector.txt", "11 Bouw\r\n"),
                                write("rubrieksgroep.txt", "111 Bouw\r\n"),
                                write("rubriek.txt", "1111 Bouwkunde\r\n"),
                                write("opleidingen.txt", "VEMcod OplCod vn Opleidingsbenaming\r\n" +
                                                             EducationLine("311111", "100001", "Bouwkunde") +
                                                             EducationLine("311112", "100002", "Kok") +
                                                             EducationLine("311113", "100002", "Kok; chef"))};
        return LoadClassification(files, "Sectoren");
    }();
    return c;
}

void CheckLines(const std::vector<Coding::CodedLine>& lines, const Classification& c) {
    for (const Coding::CodedLine& line : lines) {
        Require(line.opleiding >= -1 && line.opleiding < c.Count(), "an education the classification lacks");
        Require(line.score >= 0 && line.score <= 100, "a score beyond 0 to 100");
        Require(line.status != Coding::LineStatus::Geen || line.opleiding == -1, "geen with an education");
        Require(!line.doorPersoon || line.status == Coding::LineStatus::Gekozen ||
                    line.status == Coding::LineStatus::Geen,
                "a person's decision that is neither gekozen nor geen");
        Require(line.status == Coding::LineStatus::Open || line.status == Coding::LineStatus::Geen ||
                    line.opleiding >= 0,
                "a coded line without an education");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const Classification& c = SmallClassification();
    Require(c.Count() == 3, "the small classification did not load");
    const auto format = data[0] % 2 == 0 ? Coding::ResultFormat::Csv : Coding::ResultFormat::Tsv;
    const std::string text = Coding::ResultHeader(format) + "\r\n" +
                             std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
    Require(Coding::IsResultText(text), "a text with the header is no result");
    const Coding::ParsedResult result = Coding::ParseResult(text, c);
    CheckLines(result.lines, c);
    for (int32_t line : result.unknownStatusLines)
        Require(line >= 2, "an unknown status on the header's line");
    const Coding::ParsedResult back = Coding::ParseResult(Coding::ResultText(result.lines, c, format), c);
    Require(back.unknownStatusLines.empty(), "a status written that reads back as unknown");
    Require(back.lines.size() == result.lines.size(), "a result written reads back with other lines");
    for (size_t i = 0; i < back.lines.size(); ++i) {
        const Coding::CodedLine &a = result.lines[i], &b = back.lines[i];
        Require(a.regel == b.regel && a.antwoord == b.antwoord, "an answer written reads back as another");
        Require(a.status == b.status && a.opleiding == b.opleiding && a.doorPersoon == b.doorPersoon,
                "a decision written reads back as another");
        Require(a.opleiding < 0 || a.score == b.score, "a score written reads back as another");
    }
    return 0;
}
