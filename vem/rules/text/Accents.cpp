#include "rules/text/Accents.h"

#include <array>

namespace {

// The plain form of each byte 0x80-0xFF ("" keeps the byte).
constexpr std::array<std::string_view, 128> MakeTable() {
    std::array<std::string_view, 128> t{};
    auto zet = [&t](unsigned van, unsigned tot, std::string_view plat) {
        for (unsigned b = van; b <= tot; ++b)
            t[b - 0x80] = plat;
    };
    zet(0x8A, 0x8A, "S");
    zet(0x8C, 0x8C, "OE");
    zet(0x8E, 0x8E, "Z");
    zet(0x9A, 0x9A, "s");
    zet(0x9C, 0x9C, "oe");
    zet(0x9E, 0x9E, "z");
    zet(0x9F, 0x9F, "Y");
    zet(0xC0, 0xC5, "A");
    zet(0xC6, 0xC6, "AE");
    zet(0xC7, 0xC7, "C");
    zet(0xC8, 0xCB, "E");
    zet(0xCC, 0xCF, "I");
    zet(0xD0, 0xD0, "D");
    zet(0xD1, 0xD1, "N");
    zet(0xD2, 0xD6, "O");
    zet(0xD8, 0xD8, "O");
    zet(0xD9, 0xDC, "U");
    zet(0xDD, 0xDD, "Y");
    zet(0xDF, 0xDF, "ss");
    zet(0xE0, 0xE5, "a");
    zet(0xE6, 0xE6, "ae");
    zet(0xE7, 0xE7, "c");
    zet(0xE8, 0xEB, "e");
    zet(0xEC, 0xEF, "i");
    zet(0xF0, 0xF0, "d");
    zet(0xF1, 0xF1, "n");
    zet(0xF2, 0xF6, "o");
    zet(0xF8, 0xF8, "o");
    zet(0xF9, 0xFC, "u");
    zet(0xFD, 0xFD, "y");
    zet(0xFF, 0xFF, "y");
    return t;
}

constexpr std::array<std::string_view, 128> kPlat = MakeTable();

template <class Bij> std::string Fold(std::string_view cp1252, Bij&& bij) {
    std::string uit;
    uit.reserve(cp1252.size());
    for (size_t i = 0; i < cp1252.size(); ++i) {
        const auto b = static_cast<unsigned char>(cp1252[i]);
        const std::string_view plat = b >= 0x80 ? kPlat[b - 0x80] : std::string_view();
        if (plat.empty()) {
            uit.push_back(cp1252[i]);
            bij(i, 1);
        } else {
            uit.append(plat);
            bij(i, plat.size());
        }
    }
    return uit;
}

} // namespace

std::string WithoutAccents(std::string_view cp1252) {
    return Fold(cp1252, [](size_t, size_t) {});
}

std::string WithoutAccents(std::string_view cp1252, std::vector<uint32_t>& herkomst) {
    herkomst.clear();
    herkomst.reserve(cp1252.size());
    return Fold(cp1252,
                [&](size_t i, size_t n) { herkomst.insert(herkomst.end(), n, static_cast<uint32_t>(i)); });
}
