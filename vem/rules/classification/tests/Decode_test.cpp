#include "rules/classification/Decode.h"

#include <gtest/gtest.h>

using Decode::PanelTexts;

namespace {

// A small code book; the same codes in other lists show that each field reads its own list.
vemkern::CCodering CodeBook() {
    const char* entries[][3] = {
        {"1", "Basisonderwijs", "niveau"},
        {"3", "Middelbaar beroepsonderwijs", "niveau"},
        {"0", "Geen subniveau", "subniveau"},
        {"1", "Eerste subniveau", "subniveau"},
        {"X", "Onbekend subniveau", "subniveau"},
        {"05", "Algemene opleidingen", "sector"},
        {"10", "Onderwijs", "sector"},
        {"07", "Voortgezet algemeen onderwijs", "subsector"},
        {"10", "Onderwijs, algemeen", "subsector"},
        {"12", "Lerarenopleidingen voortgezet onderwijs", "subsector"},
        {"121", "Lerarenopleidingen talen", "rubrieksgroep"},
        {"1211", "Leraar Nederlands", "rubriek"},
    };
    vemkern::CCodering codering;
    int32_t i = 0;
    for (const auto& [code, omschrijving, list] : entries) {
        codering.Add(code, omschrijving, list, ++i);
    }
    return codering;
}

} // namespace

TEST(DecodeSectorCode, RoundsDownToAMultipleOfFive) {
    const std::pair<const char*, const char*> cases[] = {
        {"12", "10"}, {"07", "05"}, {"15", "15"}, {"04", "00"}, {"5", "05"}, {" 7", "05"}, {"99", "95"},
    };
    for (const auto& [subsector, sector] : cases) {
        EXPECT_EQ(Decode::BepaalSectorCode(subsector), sector) << subsector;
    }
    for (const char* notANumber : {"", "  ", "1A", "AB", "-5", "1.5"}) {
        EXPECT_EQ(Decode::BepaalSectorCode(notANumber), std::nullopt) << '"' << notANumber << '"';
    }
}

TEST(DecodePanelTexts, CaseTable) {
    struct Case {
        const char* name;
        std::string code;
        PanelTexts expected;
    };
    const Case cases[] = {
        {"sub-level 0 shows its description only",
         "301211",
         {"3 Middelbaar beroepsonderwijs", "Geen subniveau", "10 Onderwijs",
          "12 Lerarenopleidingen voortgezet onderwijs", "121 Lerarenopleidingen talen",
          "1211 Leraar Nederlands"}},
        {"another sub-level shows its code too",
         "311211",
         {"3 Middelbaar beroepsonderwijs", "1 Eerste subniveau", "10 Onderwijs",
          "12 Lerarenopleidingen voortgezet onderwijs", "121 Lerarenopleidingen talen",
          "1211 Leraar Nederlands"}},
        {"subsector 07 under sector 05; unknown rubrieksgroep and rubriek",
         "100711",
         {"1 Basisonderwijs", "Geen subniveau", "05 Algemene opleidingen", "07 Voortgezet algemeen onderwijs",
          "", ""}},
        {"subsector 10 is also a sector code",
         "101000",
         {"1 Basisonderwijs", "Geen subniveau", "10 Onderwijs", "10 Onderwijs, algemeen", "", ""}},
        {"unknown codes throughout", "892299", {"", "", "", "", "", ""}},
        {"a non-digit sub-level the code book does not know",
         "3A1211",
         {"3 Middelbaar beroepsonderwijs", "", "10 Onderwijs", "12 Lerarenopleidingen voortgezet onderwijs",
          "121 Lerarenopleidingen talen", "1211 Leraar Nederlands"}},
        {"a non-digit sub-level the code book knows",
         "3X0711",
         {"3 Middelbaar beroepsonderwijs", "X Onbekend subniveau", "05 Algemene opleidingen",
          "07 Voortgezet algemeen onderwijs", "", ""}},
        {"a subsector that is not a number",
         "30AB11",
         {"3 Middelbaar beroepsonderwijs", "Geen subniveau", "", "", "", ""}},
        {"a text that is not a code",
         "Er zijn geen opleidingen gevonden die aan de selectie voldoen.",
         {"", "", "", "", "", ""}},
        {"a code cut short", "31", {"3 Middelbaar beroepsonderwijs", "1 Eerste subniveau", "", "", "", ""}},
        {"an empty text", "", {"", "", "", "", "", ""}},
    };
    const vemkern::CCodering codering = CodeBook();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Decode::PanelTextsOf(c.code, codering), c.expected);
    }
}

TEST(DecodePanelTexts, EmptyCodeBookGivesEmptyFields) {
    EXPECT_EQ(Decode::PanelTextsOf("301211", vemkern::CCodering()), PanelTexts{});
}
