#pragma once

#include "rules/classification/Classification.h"
#include "rules/classification/Decode.h"
#include "rules/conversion/ConversionTables.h"
#include "rules/matching/Matcher.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// The JSON form of an education and of a decoded code, as vem-zoek writes them and the
// look-up service answers them: one definition of the fields for both. Texts are UTF-8.
namespace JsonRecords {

// Appends utf8 as a JSON string, quotes included.
void AppendString(std::string& out, std::string_view utf8);

// An education's own fields, in the list's column order.
inline constexpr std::array<const char*, 5> kEducationFields = {"vemcode", "opleidingsnummer", "volgnummer",
                                                                "naam", "hoofdnaam"};
// What the conversion tables say of a code: ISCED level, aggregate, old field codes.
inline constexpr std::array<const char*, 3> kConversionFields = {"isced", "aggregaat", "gewijzigd_van"};
using ConversionValues = std::array<std::string, 3>;
// Empty texts where a table does not know the code; the old codes joined with commas.
ConversionValues ConversionValuesOf(const Conversion::Tables& tables, const std::string& code);

// Appends the six decoded parts as fields: ,"niveau":{"code":..,"omschrijving":..},...
void AppendParts(std::string& out, const Decode::Parts& parts);

// Appends the fields of educations (0-based into the synonym list), without the braces,
// so that a caller may add its own: "vemcode":..,"opleidingsnummer":..,...,"rubriek":{..}.
// Each VEM code is decoded once (the code book is a list); DecodeAll decodes them all at
// once, after which the const AppendFields only reads and may be called from any number of
// threads.
class EducationWriter {
public:
    explicit EducationWriter(const Classification& c)
        : mC(c) {}
    void DecodeAll();
    void AppendFields(std::string& out, int32_t education);
    void AppendFields(std::string& out, int32_t education) const;

private:
    void AppendOwnFields(std::string& out, int32_t k) const;
    std::string PartsOf(const std::string& code) const;
    const Classification& mC;
    std::unordered_map<std::string, std::string> mParts; // per VEM code: its parts as JSON fields
};

// Appends a decoded code as an object: {"vemcode":..,"bekend":..,parts..,conversions..}.
void AppendDecoded(std::string& out, std::string_view codeUtf8, bool known, const Decode::Parts& parts,
                   const ConversionValues& conversions);

// Appends one coded answer as an object: {"regel":..,"tekst":..,"aantal":..,["status":..,]
// "opleidingen":[{"vemcode":..,"opleidingsnummer":..,"naam":..,"score":..},..]}.
void AppendCodedAnswer(std::string& out, size_t number, std::string_view textUtf8,
                       const Matching::Ranking& ranking, const std::optional<Matching::Status>& status,
                       const vemkern::CSynoniemList& list);

} // namespace JsonRecords
