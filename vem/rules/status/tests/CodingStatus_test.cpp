#include "rules/status/CodingStatus.h"

#include <gtest/gtest.h>

namespace {

using Coding::LineStatus;

// Every status reads back from its text; a person's edit in a spreadsheet (letter case,
// blanks) still names it; anything else names none.
TEST(CodingStatus, OneTextPerStatusReadBackAsWritten) {
    for (LineStatus status : {LineStatus::Open, LineStatus::Automatisch, LineStatus::Gekozen,
                              LineStatus::Controleren, LineStatus::Geen})
        EXPECT_EQ(Coding::StatusOfText(Coding::StatusText(status)), status) << Coding::StatusText(status);
    const std::pair<std::string_view, std::optional<LineStatus>> cases[] = {
        {"GEKOZEN", LineStatus::Gekozen},
        {" gekozen\t", LineStatus::Gekozen},
        {"Automatisch", LineStatus::Automatisch},
        {"  ", LineStatus::Open},
        {"gekozen!", std::nullopt},
        {"kozen", std::nullopt},
    };
    for (const auto& [text, status] : cases)
        EXPECT_EQ(Coding::StatusOfText(text), status) << text;
}

} // namespace
