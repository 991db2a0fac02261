#pragma once

#include "io/search/LoadClassification.h"
#include "rules/classification/Classification.h"
#include "testsupport/TempProgramFolder.h"

#include <cstdio>
#include <string>

// A small classification written to a folder of its own: two sectors, three subsectors
// (07 under 05, 11 and 12 under 10), rubrieksgroepen and rubrieken (one of each without a
// parent), and six educations with a blank line before the last one.
//
//   k  code    number  seq name
//   1  310711  100001  01  Havo natuur
//   2  321111  100002  01  Bouwkunde
//   3  411112  100003  01  Wegenbouw É-klasse
//   4  421211  100004  02  Constructie 7a9
//   5  511111  100005  01  Bouw [kunst]
//   6  311211  100006  01  Machinist
inline std::string EducationLine(const std::string& code, const std::string& nummer, const std::string& volg,
                                 const std::string& naam, const std::string& hoofdnaam) {
    char regel[256];
    std::snprintf(regel, sizeof regel, "%-6s %-6s %-2s %-94s%-94s\r\n", code.c_str(), nummer.c_str(),
                  volg.c_str(), naam.c_str(), hoofdnaam.c_str());
    return regel;
}

class FixtureClassification {
public:
    FixtureClassification() {
        folder.Write("sector.txt", "05 Algemeen\r\n10 Techniek\r\n");
        folder.Write("subsector.txt", "07 Voortgezet\r\n11 Bouw\r\n12 Werktuigbouw\r\n");
        folder.Write("rubrieksgroep.txt", "071 Havo vwo\r\n111 Bouwkunde\r\n121 Machinebouw\r\n991 Wees\r\n");
        folder.Write(
            "rubriek.txt",
            "0711 Havo\r\n1111 Burgerlijke bouwkunde\r\n1112 Wegenbouw\r\n1211 Constructie\r\n9911 Wees\r\n");
        folder.Write("niveau.txt", "3 Mbo\r\n4 Hbo\r\n5 Wo\r\n");
        folder.Write("subniveau.txt", "0 Geen subniveau\r\n1 Eerste subniveau\r\n2 Tweede subniveau\r\n");
        folder.Write("niveausubniveau.txt", "3 Mbo\r\n31 Mbo eerste\r\n\r\n4 Hbo\r\n");
        folder.Write("opleidingen.txt",
                     "VEMcod OplCod vn Opleidingsbenaming\r\n" +
                         EducationLine("310711", "100001", "01", "Havo natuur", "Havo") +
                         EducationLine("321111", "100002", "01", "Bouwkunde", "Bouwkunde") +
                         EducationLine("411112", "100003", "01", "Wegenbouw \xC9-klasse", "Wegenbouw") +
                         EducationLine("421211", "100004", "02", "Constructie 7a9", "Constructie") +
                         EducationLine("511111", "100005", "01", "Bouw [kunst]", "Bouw") + "\r\n" +
                         EducationLine("311211", "100006", "01", "Machinist", "Machinist"));
    }

    SourceFiles Files() const {
        auto pad = [&](const char* file) {
            return folder.Full(file);
        };
        return {pad("niveausubniveau.txt"), pad("niveau.txt"),     pad("subniveau.txt"),
                pad("sector.txt"),          pad("subsector.txt"),  pad("rubrieksgroep.txt"),
                pad("rubriek.txt"),         pad("opleidingen.txt")};
    }

    Classification Load() const { return LoadClassification(Files(), "Sectoren"); }

    TempProgramFolder folder;
};
