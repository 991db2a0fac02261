#include "rules/coding/Answers.h"

#include "rules/text/Text.h"
#include "rules/export/ExportEncoding.h"

#include <algorithm>
#include <cctype>

namespace Coding {

namespace {

bool EndsWithNoCase(std::string_view tekst, std::string_view einde) {
    return tekst.size() >= einde.size() &&
           std::equal(einde.begin(), einde.end(), tekst.end() - static_cast<std::ptrdiff_t>(einde.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

char SeparatorChar(Separator scheiding) {
    switch (scheiding) {
    case Separator::Tab:
        return '\t';
    case Separator::Semicolon:
        return ';';
    case Separator::Comma:
        return ',';
    case Separator::None:
        break;
    }
    return '\0';
}

bool IsBlank(std::string_view regel) {
    return TrimBlanks(regel).empty();
}

} // namespace

FileText TextOfFile(std::string_view bytes) {
    const bool bom = bytes.substr(0, ExportEncoding::kUtf8Bom.size()) == ExportEncoding::kUtf8Bom;
    if (bom)
        bytes.remove_prefix(ExportEncoding::kUtf8Bom.size());
    if (!bom && !IsUtf8Text(bytes))
        return {std::string(bytes), false, 0};
    Cp1252FromUtf8Result omgezet = Cp1252FromUtf8(bytes);
    return {std::move(omgezet.text), true, omgezet.firstLossLine};
}

std::vector<std::string_view> Lines(std::string_view tekst) {
    std::vector<std::string_view> regels;
    size_t begin = 0;
    while (begin < tekst.size()) {
        const size_t eind = tekst.find_first_of("\r\n", begin);
        if (eind == std::string_view::npos) {
            regels.push_back(tekst.substr(begin));
            break;
        }
        regels.push_back(tekst.substr(begin, eind - begin));
        begin = eind + (tekst.compare(eind, 2, "\r\n") == 0 ? 2 : 1);
    }
    return regels;
}

std::vector<std::string> Fields(std::string_view regel, Separator scheiding) {
    const char teken = SeparatorChar(scheiding);
    std::vector<std::string> velden(1);
    bool tussenAanhalingstekens = false;
    for (size_t i = 0; i < regel.size(); ++i) {
        const char c = regel[i];
        if (tussenAanhalingstekens) {
            if (c == '"' && i + 1 < regel.size() && regel[i + 1] == '"') {
                velden.back() += '"';
                ++i;
            } else if (c == '"') {
                tussenAanhalingstekens = false;
            } else {
                velden.back() += c;
            }
        } else if (c == '"' && velden.back().empty()) {
            tussenAanhalingstekens = true;
        } else if (c == teken && teken != '\0') {
            velden.emplace_back();
        } else {
            velden.back() += c;
        }
    }
    return velden;
}

Separator TableSeparator(std::string_view fileName, std::string_view eersteRegel) {
    Separator scheiding = Separator::None;
    if (EndsWithNoCase(fileName, ".tsv"))
        scheiding = Separator::Tab;
    else if (EndsWithNoCase(fileName, ".csv"))
        scheiding = eersteRegel.find(';') == std::string_view::npos && eersteRegel.find(',') != std::string_view::npos
                        ? Separator::Comma
                        : Separator::Semicolon;
    if (scheiding != Separator::None && Fields(eersteRegel, scheiding).size() < 2)
        return Separator::None;
    return scheiding;
}

AnswerFile ReadAnswers(std::string_view bytes, std::string_view fileName) {
    const FileText tekst = TextOfFile(bytes);
    AnswerFile uit;
    uit.utf8 = tekst.utf8;
    uit.verliesRegel = tekst.verliesRegel;
    const std::vector<std::string_view> regels = Lines(tekst.tekst);
    uit.scheiding = regels.empty() ? Separator::None : TableSeparator(fileName, regels.front());
    if (uit.scheiding == Separator::None) {
        uit.antwoorden = PastedAnswers(tekst.tekst);
        return uit;
    }
    uit.kolom = TrimSpaces(Fields(regels.front(), uit.scheiding)[1]);
    for (size_t i = 1; i < regels.size(); ++i) {
        std::vector<std::string> velden = Fields(regels[i], uit.scheiding);
        if (velden.size() >= 2 && !IsBlank(velden[1]))
            uit.antwoorden.push_back({static_cast<int32_t>(i + 1), std::move(velden[1])});
    }
    return uit;
}

std::vector<Answer> PastedAnswers(std::string_view tekst, int32_t eersteRegel) {
    std::vector<Answer> antwoorden;
    int32_t regel = eersteRegel;
    for (std::string_view lijn : Lines(tekst)) {
        if (!IsBlank(lijn))
            antwoorden.push_back({regel, std::string(lijn)});
        ++regel;
    }
    return antwoorden;
}

} // namespace Coding
