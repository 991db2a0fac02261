#include "rules/lookup/JsonRecords.h"

#include "rules/export/ExportEncoding.h"
#include "rules/search/ListColumns.h"

#include <cstdio>

namespace JsonRecords {

namespace {

std::string Utf8(std::string_view cp1252) {
    return ExportEncoding::Cp1252ToUtf8(cp1252);
}

} // namespace

void AppendString(std::string& out, std::string_view utf8) {
    out += '"';
    for (const char c : utf8) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

ConversionValues ConversionValuesOf(const Conversion::Tables& tables, const std::string& code) {
    std::string old;
    for (const Conversion::Change& change : tables.ChangesTo(code))
        old += (old.empty() ? "" : ",") + change.oud;
    return {tables.IscedOf(code), tables.AggregaatOf(code), old};
}

void AppendParts(std::string& out, const Decode::Parts& parts) {
    for (size_t i = 0; i < parts.size(); ++i) {
        out += ",\"" + std::string(Decode::kPanelLists[i]) + "\":{\"code\":";
        AppendString(out, Utf8(parts[i].code));
        out += ",\"omschrijving\":";
        AppendString(out, Utf8(parts[i].omschrijving));
        out += '}';
    }
}

void EducationWriter::AppendOwnFields(std::string& out, int32_t k) const {
    for (int column = 1; column <= 5; ++column) {
        out += std::string(column == 1 ? "\"" : ",\"") + kEducationFields[column - 1] + "\":";
        AppendString(out, Utf8(ListColumns::Text(mC.moSynoniemList, k, column)));
    }
}

std::string EducationWriter::PartsOf(const std::string& code) const {
    std::string parts;
    AppendParts(parts, Decode::PartsOf(code, mC.moCodering));
    return parts;
}

void EducationWriter::DecodeAll() {
    for (int32_t k = 1; k <= mC.Count(); ++k)
        if (const std::string& code = mC.moSynoniemList.SynVEMCode(k); !mParts.count(code))
            mParts.emplace(code, PartsOf(code));
}

void EducationWriter::AppendFields(std::string& out, int32_t education) {
    const int32_t k = education + 1;
    AppendOwnFields(out, k);
    const std::string& code = mC.moSynoniemList.SynVEMCode(k);
    auto parts = mParts.find(code);
    if (parts == mParts.end())
        parts = mParts.emplace(code, PartsOf(code)).first;
    out += parts->second;
}

void EducationWriter::AppendFields(std::string& out, int32_t education) const {
    const int32_t k = education + 1;
    AppendOwnFields(out, k);
    const std::string& code = mC.moSynoniemList.SynVEMCode(k);
    const auto parts = mParts.find(code);
    out += parts == mParts.end() ? PartsOf(code) : parts->second;
}

void AppendDecoded(std::string& out, std::string_view codeUtf8, bool known, const Decode::Parts& parts,
                   const ConversionValues& conversions) {
    out += "{\"vemcode\":";
    AppendString(out, codeUtf8);
    out += std::string(",\"bekend\":") + (known ? "true" : "false");
    AppendParts(out, parts);
    for (size_t j = 0; j < conversions.size(); ++j) {
        out += std::string(",\"") + kConversionFields[j] + "\":";
        AppendString(out, Utf8(conversions[j]));
    }
    out += '}';
}

void AppendCodedAnswer(std::string& out, size_t number, std::string_view textUtf8,
                       const Matching::Ranking& ranking, const std::optional<Matching::Status>& status,
                       const vemkern::CSynoniemList& list) {
    out += "{\"regel\":" + std::to_string(number) + ",\"tekst\":";
    AppendString(out, textUtf8);
    out += ",\"aantal\":" + std::to_string(ranking.count);
    if (status)
        out += ",\"status\":\"" + std::string(Matching::StatusText(*status)) + "\"";
    out += ",\"opleidingen\":[";
    for (size_t j = 0; j < ranking.first.size(); ++j) {
        const int32_t k = ranking.first[j].education + 1;
        out += j == 0 ? "{\"vemcode\":" : ",{\"vemcode\":";
        AppendString(out, Utf8(list.SynVEMCode(k)));
        out += ",\"opleidingsnummer\":";
        AppendString(out, Utf8(list.Opleidingsnummer(k)));
        out += ",\"naam\":";
        AppendString(out, Utf8(list.Naam(k)));
        out += ",\"score\":" + std::to_string(ranking.first[j].score) + "}";
    }
    out += "]}";
}

} // namespace JsonRecords
