#include "rules/coding/TableColumns.h"

#include <algorithm>
#include <charconv>

namespace Coding {

namespace {

bool EqualAsideCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto laag = [](char c) {
                   return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return laag(x) == laag(y);
           });
}

} // namespace

size_t ColumnCount(const AnswerTable& tabel) {
    size_t breedte = tabel.columns.size();
    for (const Delimited::Record& record : tabel.records)
        breedte = std::max(breedte, record.fields.size());
    return breedte;
}

std::optional<size_t> ColumnNamed(const AnswerTable& tabel, std::string_view naam) {
    for (size_t i = 0; i < tabel.columns.size(); ++i)
        if (EqualAsideCase(tabel.columns[i], naam))
            return i;
    size_t nummer = 0;
    const auto [eind, fout] = std::from_chars(naam.data(), naam.data() + naam.size(), nummer);
    if (naam.empty() || fout != std::errc() || eind != naam.data() + naam.size() || nummer < 1 ||
        nummer > ColumnCount(tabel))
        return std::nullopt;
    return nummer - 1;
}

std::string ColumnsText(const AnswerTable& tabel) {
    if (tabel.columns.empty())
        return "1 tot en met " + std::to_string(ColumnCount(tabel));
    std::string tekst;
    for (const std::string& naam : tabel.columns)
        tekst += (tekst.empty() ? "" : ", ") + naam;
    return tekst;
}

} // namespace Coding
