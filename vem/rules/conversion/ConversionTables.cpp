#include "rules/conversion/ConversionTables.h"

#include "rules/classification/Decode.h"
#include "rules/delimited/Fields.h"
#include "rules/delimited/FileText.h"
#include "rules/text/Text.h"

#include <vemkern/VemError.h>

#include <algorithm>
#include <array>
#include <unordered_set>

namespace Conversion {

namespace {

[[noreturn]] void NoTable(const std::string& reden) {
    throw vemkern::VemError(vemkern::kErrInvalidArgument, "Conversion.ParseTable", reden);
}

// The fields of a record, surrounding blanks dropped.
std::vector<std::string> TrimmedFields(std::vector<std::string> velden) {
    for (std::string& veld : velden)
        veld = std::string(TrimBlanks(veld));
    return velden;
}

// Both bounds are lengths and both are included.
bool IsDigits(std::string_view s, size_t van, size_t tot) {
    return s.size() >= van && s.size() <= tot &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The key each table is looked up by: a level and sub-level, a sector, a field code.
bool IsKey(TableKind soort, std::string_view sleutel) {
    switch (soort) {
    case TableKind::Isced:
    case TableKind::Aggregaat:
        // Exactly two digits, since the lookups search by the exact text: "08" is a key, "8" is
        // not.
        return IsDigits(sleutel, 2, 2);
    case TableKind::Wijzigingen:
        return IsDigits(sleutel, 4, 4);
    }
    return false;
}

// The row of a data line: key, value and explanation, or nothing when it does not fit.
// The ISCED conversion and the aggregation scheme hold a description in their second
// column, the changes the new code.
std::optional<Row> RowOf(TableKind soort, const std::vector<std::string>& velden) {
    // The size test comes first: everything below reads fields 0 to 2 without checking again.
    if (velden.size() < 3 || !IsKey(soort, velden[0]))
        return std::nullopt;
    switch (soort) {
    case TableKind::Isced:
        if (!IsDigits(velden[2], 1, 2))
            return std::nullopt;
        return Row{velden[0], velden[2], {}};
    case TableKind::Aggregaat:
        if (velden[2].empty())
            return std::nullopt;
        return Row{velden[0], velden[2], {}};
    case TableKind::Wijzigingen:
        if (!IsKey(soort, velden[1]))
            return std::nullopt;
        {
            // An explanation may hold ';' without quotes: the rest of the line is its text.
            std::string toelichting = velden[2];
            // Puts back the separators that Fields split on. The parts were trimmed there, so "zie
            // a; b" comes back as "zie a;b".
            for (size_t i = 3; i < velden.size(); ++i)
                toelichting += ";" + velden[i];
            return Row{velden[0], velden[1], toelichting};
        }
    }
    return std::nullopt;
}

} // namespace

ParsedTable ParseTable(TableKind soort, std::string_view bytes) {
    if (const std::optional<std::string> reden = Delimited::NotTextReason(bytes))
        NoTable(*reden);
    const Delimited::FileText tekst = Delimited::TextOfFile(bytes);
    ParsedTable tabel;
    std::unordered_set<std::string> gezien; // to tell a repeated key
    bool eerste = true;
    for (Delimited::Record& record : Delimited::Records(tekst.text, Delimited::Separator::Semicolon)) {
        const std::vector<std::string> velden = TrimmedFields(std::move(record.fields));
        if (velden.size() == 1 && velden[0].empty())
            continue;
        if (eerste) {
            eerste = false;
            if (velden.size() < 2)
                NoTable("de eerste regel is geen kopregel met kolommen gescheiden door ';'");
            tabel.zonderKopregel = IsKey(soort, velden[0]);
            if (!tabel.zonderKopregel)
                continue;
        }
        std::optional<Row> rij = RowOf(soort, velden);
        if (rij && gezien.insert(rij->sleutel).second)
            tabel.rijen.push_back(std::move(*rij));
        else if (++tabel.overgeslagen == 1)
            tabel.eersteOvergeslagen = record.line;
    }
    if (eerste)
        NoTable("het bestand is leeg");
    return tabel;
}

// Marks the kind as read even when the table has no rows. Rows are added to what is there already,
// and emplace leaves the value of a known key as it was.
void Tables::SetTable(TableKind soort, const ParsedTable& tabel) {
    mGelezen[static_cast<size_t>(soort)] = true;
    for (const Row& rij : tabel.rijen)
        switch (soort) {
        case TableKind::Isced:
            mIsced.emplace(rij.sleutel, rij.waarde);
            break;
        case TableKind::Aggregaat:
            mAggregaat.emplace(rij.sleutel, rij.waarde);
            break;
        case TableKind::Wijzigingen:
            // The size before the push is the index the new change will get, so this line must
            // come first. An index stays right when the vector grows, where a pointer would not.
            mPerOudeCode.emplace(rij.sleutel, mWijzigingen.size());
            mWijzigingen.push_back({rij.sleutel, rij.waarde, rij.toelichting});
            break;
        }
}

std::string Tables::IscedOf(std::string_view vemCode) const {
    // A code shorter than two characters gives a shorter text, which is no key, so the answer is
    // empty.
    const auto gevonden = mIsced.find(std::string(vemCode.substr(0, 2)));
    return gevonden == mIsced.end() ? std::string() : gevonden->second;
}

std::string Tables::AggregaatOf(std::string_view vemCode) const {
    const auto sector = Decode::BepaalSectorCode(Mid(vemCode, 3, 2));
    if (!sector)
        return {};
    const auto gevonden = mAggregaat.find(*sector);
    return gevonden == mAggregaat.end() ? std::string() : gevonden->second;
}

std::vector<Change> Tables::ChangesTo(std::string_view vemCode) const {
    std::vector<Change> wijzigingen;
    const std::string veldcode = Mid(vemCode, 3, 4);
    // Goes through all changes, since several old codes may share one new code.
    for (const Change& wijziging : mWijzigingen)
        if (wijziging.nieuw == veldcode)
            wijzigingen.push_back(wijziging);
    return wijzigingen;
}

// The pointer leads into mWijzigingen, so a later SetTable for the changes can make it invalid;
// copy the change to keep it longer.
const Change* Tables::ChangeOf(std::string_view oudeCode) const {
    const auto gevonden = mPerOudeCode.find(std::string(TrimBlanks(oudeCode)));
    return gevonden == mPerOudeCode.end() ? nullptr : &mWijzigingen[gevonden->second];
}

} // namespace Conversion
