// Feeds arbitrary bytes as a record file to the three readers and drives every read
// method. Input: byte 1 picks the separator and the pattern of plain and filtered reads,
// byte 2 the length (0-3) of the filter text that follows; the rest is the file.
// Checks that every reader consumes exactly one line per call, ends, and agrees with
// AantalRecords and with a plain reference split on the lines.

#define VEM_FUZZ_TARGET "fuzz_readers"
#include "FuzzSupport.h"

#include <vemkern/RecordFiles.h>
#include <vemkern/VemError.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using fuzzsupport::Require;

struct Input {
    std::string separator;
    std::string filter;
    unsigned pattern = 0;
    std::string file;
};

Input Split(const uint8_t* data, std::size_t size) {
    static const char* const separators[] = {" ", ";", "", "  "};
    Input in;
    in.separator = " ";
    if (size < 2) {
        in.file.assign(reinterpret_cast<const char*>(data), size);
        return in;
    }
    in.separator = separators[data[0] % 4];
    in.pattern = data[0] >> 2;
    const std::size_t filterLength = std::min<std::size_t>(data[1] % 4, size - 2);
    in.filter.assign(reinterpret_cast<const char*>(data) + 2, filterLength);
    in.file.assign(reinterpret_cast<const char*>(data) + 2 + filterLength, size - 2 - filterLength);
    return in;
}

bool Filtered(unsigned pattern, int32_t call) {
    return ((pattern >> (call % 6)) & 1U) != 0;
}

bool Read(vemkern::CTxtFile& reader, const Input&, int32_t) {
    return reader.ReadRecord();
}
template <typename Reader> bool Read(Reader& reader, const Input& in, int32_t call) {
    return Filtered(in.pattern, call) ? reader.ReadFilteredRecord(in.filter) : reader.ReadRecord();
}

// Reads to the end; returns the number of calls that consumed a line.
template <typename Reader> int32_t ReadAll(const Input& in, std::size_t bound) {
    Reader reader;
    reader.SetFileName(fuzzsupport::InputFileName());
    reader.SetSeperator(in.separator);
    int32_t lines = 0;
    while (!reader.EndOfFile()) {
        Require(static_cast<std::size_t>(lines) <= bound, "more lines than bytes");
        try {
            Read(reader, in, lines);
        } catch (const vemkern::VemError& e) {
            Require(e.Number() == vemkern::kErrNoSeparator, "unexpected error while reading");
        }
        ++lines;
    }
    Require(!Read(reader, in, lines), "a read at the end of the file returned a record");
    reader.CloseFileName();
    return lines;
}

// The lines of the file by the plain rule: CR LF or a lone CR ends a line.
std::vector<std::string> ReferenceLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r') {
            line += bytes[i];
            continue;
        }
        lines.push_back(line);
        line.clear();
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Every record read whole gives its line as RecordString, and no field is wider than
// its columns.
void CheckSynoniemFields(const Input& in, const std::vector<std::string>& lines) {
    vemkern::CSynoniemFile reader;
    reader.SetFileName(fuzzsupport::InputFileName());
    reader.SetSeperator(in.separator);
    for (int32_t call = 0; !reader.EndOfFile(); ++call) {
        try {
            if (!Read(reader, in, call))
                continue;
        } catch (const vemkern::VemError&) {
            continue;
        }
        if (!Filtered(in.pattern, call))
            Require(reader.RecordString() == lines.at(static_cast<std::size_t>(call)),
                    "a line other than the file's");
        Require(reader.SynVEMCode().size() <= 6 && reader.Opleidingsnummer().size() <= 6 &&
                    reader.Volgnummer().size() <= 2 && reader.Naam().size() <= 94 &&
                    reader.Hoofdnaam().size() <= 94 && reader.RichtingEnNiveau().size() <= 6,
                "an education field wider than its columns");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Input in = Split(data, size);
    fuzzsupport::WriteInputFile(in.file);
    const std::vector<std::string> lines = ReferenceLines(in.file);
    const std::size_t bound = in.file.size() + 1;
    const int32_t txtLines = ReadAll<vemkern::CTxtFile>(in, bound);
    const int32_t synoniemLines = ReadAll<vemkern::CSynoniemFile>(in, bound);
    const int32_t vemLines = ReadAll<vemkern::CVEMFile>(in, bound);
    Require(txtLines == synoniemLines && synoniemLines == vemLines, "the readers disagree on the lines");
    Require(static_cast<std::size_t>(synoniemLines) == lines.size(), "a line count other than the file's");
    Require(vemkern::CSynoniemFile().AantalRecords(fuzzsupport::InputFileName()) == synoniemLines,
            "AantalRecords disagrees");
    Require(vemkern::CVEMFile().AantalRecords(fuzzsupport::InputFileName()) <= synoniemLines,
            "CVEMFile counts too many lines");
    CheckSynoniemFields(in, lines);
    return 0;
}
