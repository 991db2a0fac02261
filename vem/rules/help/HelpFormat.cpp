#include "rules/help/HelpFormat.h"

#include <algorithm>
#include <cstdio>

namespace HelpFormat {

size_t Characters(std::string_view tekst) {
    size_t n = 0;
    for (unsigned char c : tekst)
        n += (c & 0xC0) != 0x80;
    return n;
}

void Wrap(std::string& uit, std::string_view tekst, size_t begin, size_t inspringen) {
    size_t kolom = begin;
    bool eersteWoord = true;
    while (!tekst.empty()) {
        const size_t spatie = std::min(tekst.find(' '), tekst.size());
        const std::string_view woord = tekst.substr(0, spatie);
        tekst.remove_prefix(std::min(spatie + 1, tekst.size()));
        if (!eersteWoord && kolom + 1 + Characters(woord) > kBreedte) {
            uit += '\n';
            uit.append(inspringen, ' ');
            kolom = inspringen;
        } else if (!eersteWoord) {
            uit += ' ';
            ++kolom;
        }
        uit += woord;
        kolom += Characters(woord);
        eersteWoord = false;
    }
    uit += '\n';
}

void AppendOption(std::string& uit, std::string_view kop, std::string_view uitleg) {
    const std::string regel = "  " + std::string(kop);
    uit += regel;
    const size_t breedte = Characters(regel);
    if (breedte + 2 > kUitlegKolom) {
        uit += '\n';
        uit.append(kUitlegKolom, ' ');
    } else {
        uit.append(kUitlegKolom - breedte, ' ');
    }
    Wrap(uit, uitleg, kUitlegKolom, kUitlegKolom);
}

std::string Roff(std::string_view tekst) {
    std::string uit;
    if (!tekst.empty() && (tekst[0] == '.' || tekst[0] == '\''))
        uit += "\\&";
    for (size_t i = 0; i < tekst.size(); ++i) {
        const auto c = static_cast<unsigned char>(tekst[i]);
        if (c == '\\')
            uit += "\\e";
        else if (c == '-')
            uit += "\\-";
        else if (c < 0x80)
            uit += static_cast<char>(c);
        else if (i + 1 < tekst.size()) {
            // A two-byte UTF-8 sequence (all the texts here are Latin letters).
            const unsigned code = ((c & 0x1F) << 6) | (static_cast<unsigned char>(tekst[++i]) & 0x3F);
            char naam[16];
            std::snprintf(naam, sizeof naam, "\\[u%04X]", code);
            uit += naam;
        }
    }
    return uit;
}

} // namespace HelpFormat
