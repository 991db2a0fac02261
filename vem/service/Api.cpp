#include "service/Api.h"

#include "rules/classification/Decode.h"
#include "rules/export/ExportEncoding.h"
#include "rules/lookup/JsonRecords.h"
#include "rules/matching/Matcher.h"
#include "rules/matching/TextWords.h"
#include "rules/search/RankedSearch.h"
#include "rules/search/SearchQuery.h"
#include "rules/text/Text.h"
#include "service/Page.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

namespace Dienst {

namespace {

constexpr std::string_view kOpleidingen = "/v1/opleidingen/";
constexpr std::string_view kCodes = "/v1/codes/";

// A request that is refused: the status and the error's code and texts.
struct Refused {
    int status;
    std::string code, dutch, english;
};

std::string Utf8(std::string_view cp1252) {
    return ExportEncoding::Cp1252ToUtf8(cp1252);
}

size_t Characters(const QString& text) {
    return static_cast<size_t>(text.toUcs4().size());
}

// The parameters of a query, decoded; each name at most once, and only names the route knows.
class Parameters {
public:
    Parameters(std::string_view target, std::initializer_list<std::string_view> known) {
        const size_t question = target.find('?');
        if (question == std::string_view::npos)
            return;
        std::string query(target.substr(question + 1));
        std::replace(query.begin(), query.end(), '+', ' '); // a form sends a space as '+'
        const QUrlQuery items(QString::fromUtf8(query.data(), static_cast<qsizetype>(query.size())));
        for (const auto& [name, value] : items.queryItems(QUrl::FullyDecoded)) {
            const std::string key = name.toStdString();
            if (std::find(known.begin(), known.end(), key) == known.end()) {
                std::string list;
                for (std::string_view k : known)
                    list += (list.empty() ? "" : ", ") + std::string(k);
                throw Refused{400, "onbekende_parameter",
                              "Onbekende parameter '" + key +
                                  "'; deze route kent: " + (list.empty() ? "geen" : list) + ".",
                              "Unknown parameter '" + key +
                                  "'; this route takes: " + (list.empty() ? "none" : list) + "."};
            }
            if (!mValues.emplace(key, value).second)
                throw Refused{400, "dubbele_parameter", "De parameter '" + key + "' staat er meer dan eens.",
                              "The parameter '" + key + "' is given more than once."};
        }
    }
    const QString* Find(const std::string& name) const {
        const auto found = mValues.find(name);
        return found == mValues.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, QString> mValues;
};

// q: required (or not), at most limits.maxQuery characters, in Windows-1252 for the rules.
std::optional<std::string> TextParameter(const Parameters& p, const Limits& limits, bool required) {
    const QString* q = p.Find("q");
    if (!q || q->trimmed().isEmpty()) {
        if (required)
            throw Refused{400, "q_ontbreekt", "De parameter q (de getypte tekst) ontbreekt of is leeg.",
                          "The parameter q (the typed text) is missing or empty."};
        return std::nullopt;
    }
    if (Characters(*q) > limits.maxQuery)
        throw Refused{400, "q_te_lang",
                      "De parameter q is langer dan " + std::to_string(limits.maxQuery) + " tekens.",
                      "The parameter q is longer than " + std::to_string(limits.maxQuery) + " characters."};
    return q->toStdString();
}

int32_t NumberParameter(const Parameters& p, const std::string& name, int32_t fallback, int32_t least,
                        int32_t most) {
    const QString* text = p.Find(name);
    if (!text)
        return fallback;
    const std::string digits = text->toStdString();
    int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size() || value < least || value > most)
        throw Refused{400, "ongeldige_" + name,
                      "De parameter " + name + " moet een geheel getal van " + std::to_string(least) +
                          " tot en met " + std::to_string(most) + " zijn.",
                      "The parameter " + name + " must be a whole number from " + std::to_string(least) +
                          " to " + std::to_string(most) + "."};
    return value;
}

// niveau=3,41: the level list's entries with those codes; none given: every level.
LevelChoice LevelParameter(const Parameters& p, const Edition& e) {
    LevelChoice choice = e.levels;
    const QString* text = p.Find("niveau");
    if (!text || text->trimmed().isEmpty()) {
        choice.geselecteerd[0] = true;
        return choice;
    }
    std::string known;
    for (size_t i = 1; i < choice.entries.size(); ++i)
        if (const std::string code = LevelCode(choice.entries[i]); !code.empty())
            known += (known.empty() ? "" : ", ") + Utf8(code);
    for (const QString& part : text->split(',')) {
        const std::optional<std::string> code = FromQtExact(part.trimmed());
        size_t i = 1;
        while (i < choice.entries.size() && (!code || code->empty() || LevelCode(choice.entries[i]) != *code))
            ++i;
        if (i == choice.entries.size())
            throw Refused{
                400, "onbekend_niveau",
                "Onbekend niveau '" + part.trimmed().toStdString() + "'; de niveaulijst kent: " + known + ".",
                "Unknown level '" + part.trimmed().toStdString() + "'; the level list has: " + known + "."};
        choice.geselecteerd[i] = true;
    }
    if (choice.SelectedCount() >= 2 && ::Refusal(choice))
        throw Refused{
            400, "niveaus_niet_samen",
            "Deze niveaus kunnen niet samen worden gekozen: kies een niveau met zijn subniveaus apart.",
            "These levels cannot be chosen together: choose a level apart from its sub-levels."};
    return choice;
}

Response Json(std::string body, int status = 200) {
    Response r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

void AppendRanges(std::string& out, const std::vector<Range>& ranges) {
    out += '[';
    for (size_t i = 0; i < ranges.size(); ++i)
        out +=
            (i ? ",[" : "[") + std::to_string(ranges[i].begin) + "," + std::to_string(ranges[i].lengte) + "]";
    out += ']';
}

Response Suggestions(const Service& s, const Edition& e, const Request& request) {
    const Parameters p(request.target, {"q", "max", "niveau"});
    const std::string typed = *TextParameter(p, s.limits, true);
    const int32_t max = NumberParameter(p, "max", 10, 1, s.limits.maxSuggestions);
    const LevelChoice levels = LevelParameter(p, e);
    std::string key = std::to_string(max) + '\n' + typed + '\n';
    for (const bool selected : levels.geselecteerd)
        key += selected ? '1' : '0';
    if (const auto kept = e.Suggestions().Find(key))
        return Json(*kept);
    Matching::RankOptions options{static_cast<size_t>(max)};
    std::shared_ptr<const std::vector<uint8_t>> admitted;
    if (!levels.IsNiveauGeselecteerd(0)) {
        admitted = e.Admitted(levels);
        options.admits = [&list = *admitted](int32_t i) {
            return list[static_cast<size_t>(i)] != 0;
        };
    }
    const Matching::Ranking ranking =
        Matching::IndexOf(e.classification).RankCounted(Matching::TypedCp1252(typed), options);
    const JsonRecords::EducationWriter& writer = e.Fields();
    std::string out = "{\"q\":";
    JsonRecords::AppendString(out, typed);
    out += ",\"aantal\":" + std::to_string(ranking.count) + ",\"suggesties\":[";
    for (size_t i = 0; i < ranking.first.size(); ++i) {
        const Matching::Candidate& candidate = ranking.first[i];
        out += i ? ",{" : "{";
        writer.AppendFields(out, candidate.education);
        out += ",\"score\":" + std::to_string(candidate.score) + ",\"gemarkeerd\":{\"naam\":";
        const ColumnRanges ranges = RangesOf(candidate);
        AppendRanges(out, ranges[3]);
        out += ",\"hoofdnaam\":";
        AppendRanges(out, ranges[4]);
        out += "}}";
    }
    out += "]}";
    e.Suggestions().Keep(key, std::make_shared<const std::string>(out));
    return Json(std::move(out));
}

Response Search(const Service& s, const Edition& e, const Request& request) {
    const Parameters p(request.target, {"q", "max", "niveau", "knoop"});
    const std::optional<std::string> words = TextParameter(p, s.limits, false);
    const int32_t max = NumberParameter(p, "max", 100, 1, s.limits.maxRows);
    SearchQuery query{LevelParameter(p, e), "K" + e.classification.moTopNode->Code(), std::nullopt, {}};
    if (const QString* node = p.Find("knoop"); node && !node->isEmpty()) {
        const std::optional<std::string> code = FromQtExact(*node);
        if (!code ||
            (*code != e.classification.moTopNode->Code() && !e.classification.moTopNode->FindNode(*code)))
            throw Refused{400, "onbekende_knoop",
                          "Onbekende knoop '" + node->toStdString() +
                              "': geen sector, subsector, rubrieksgroep of rubriek van de classificatie.",
                          "Unknown node '" + node->toStdString() +
                              "': no sector, subsector, group or field of the classification."};
        query.nodeKey = "K" + *code;
    }
    if (words)
        query.filterText = FromQtExact(QString::fromStdString(*words));
    const std::vector<int32_t> rows = Fill(e.classification, query).rows;
    const JsonRecords::EducationWriter& writer = e.Fields();
    std::string out = "{\"aantal\":" + std::to_string(rows.size()) + ",\"opleidingen\":[";
    const std::vector<int32_t> first = e.Order().First(rows, static_cast<size_t>(max));
    for (size_t i = 0; i < first.size(); ++i) {
        out += i ? ",{" : "{";
        writer.AppendFields(out, first[i]);
        out += '}';
    }
    return Json(out + "]}");
}

std::string Decoded(const Edition& e, const std::string& code, bool& known) {
    const Decode::Parts parts = Decode::PartsOf(code, e.classification.moCodering);
    known = std::all_of(parts.begin(), parts.end(), [](const Decode::Part& d) { return d.bekend; });
    std::string out;
    JsonRecords::AppendDecoded(out, Utf8(code), known, parts,
                               JsonRecords::ConversionValuesOf(e.tables, code));
    return out;
}

// The part of the path after the route's prefix, decoded; only letters and digits.
std::string PathKey(const Request& request, std::string_view prefix, size_t length, std::string_view what,
                    std::string_view whatEnglish) {
    std::string_view path = request.target;
    path = path.substr(0, path.find('?'));
    const QString key =
        QUrl::fromPercentEncoding(QByteArray::fromStdString(std::string(path.substr(prefix.size()))));
    const bool plain = !key.isEmpty() && key.size() <= static_cast<qsizetype>(length) &&
                       std::all_of(key.begin(), key.end(),
                                   [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
    if (!plain)
        throw Refused{400, "ongeldig_" + std::string(what == "code" ? "code" : "nummer"),
                      "Een " + std::string(what) + " heeft 1 tot " + std::to_string(length) +
                          " letters en cijfers, zonder andere tekens.",
                      "A " + std::string(whatEnglish) + " has 1 to " + std::to_string(length) +
                          " letters and digits, no other characters."};
    return key.toStdString();
}

Response EducationByNumber(const Edition& e, const Request& request) {
    [[maybe_unused]] const Parameters none(request.target, {}); // refuses every parameter
    const std::string number = PathKey(request, kOpleidingen, 6, "opleidingsnummer", "education number");
    const std::vector<int32_t> educations = e.EducationsOf(number);
    if (educations.empty())
        throw Refused{404, "onbekende_opleiding",
                      "De classificatie kent geen opleidingsnummer '" + number + "'.",
                      "The classification has no education number '" + number + "'."};
    const JsonRecords::EducationWriter& writer = e.Fields();
    std::string out = "{\"opleidingsnummer\":";
    JsonRecords::AppendString(out, number);
    out += ",\"namen\":[";
    for (size_t i = 0; i < educations.size(); ++i) {
        out += i ? ",{" : "{";
        writer.AppendFields(out, educations[i]);
        out += '}';
    }
    out += "],\"codes\":[";
    std::vector<std::string> codes;
    for (const int32_t i : educations)
        if (const std::string& code = e.classification.moSynoniemList.SynVEMCode(i + 1);
            std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    for (size_t i = 0; i < codes.size(); ++i) {
        bool known = false;
        out += (i ? "," : "") + Decoded(e, codes[i], known);
    }
    return Json(out + "]}");
}

Response CodeByVemCode(const Edition& e, const Request& request) {
    [[maybe_unused]] const Parameters none(request.target, {}); // refuses every parameter
    const std::string code = PathKey(request, kCodes, Decode::kCodeLength, "code", "code");
    if (!Decode::HasCodeLength(code))
        throw Refused{400, "ongeldig_code", "Een VEM-code heeft precies zes tekens, '" + code + "' niet.",
                      "A VEM code has exactly six characters; '" + code + "' has not."};
    bool known = false;
    std::string out = Decoded(e, code, known);
    if (!known)
        throw Refused{404, "onbekende_code",
                      "De codelijsten kennen niet elk deel van de code '" + code + "'.",
                      "The code lists do not know every part of the code '" + code + "'."};
    return Json(out);
}

std::vector<QString> Answers(const Service& s, const Request& request) {
    const std::string_view type =
        std::string_view(request.contentType).substr(0, request.contentType.find(';'));
    if (TrimBlanks(type) != "application/json")
        throw Refused{415, "geen_json", "De inhoud moet JSON zijn (Content-Type: application/json).",
                      "The body must be JSON (Content-Type: application/json)."};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(request.body), &error);
    const QJsonValue list = document.isObject() ? document.object().value("antwoorden") : QJsonValue();
    if (error.error != QJsonParseError::NoError || !list.isArray())
        throw Refused{400, "ongeldige_json",
                      "De inhoud moet een JSON-object zijn als {\"antwoorden\": [\"...\"]}.",
                      "The body must be a JSON object such as {\"antwoorden\": [\"...\"]}."};
    const QJsonArray array = list.toArray();
    if (static_cast<size_t>(array.size()) > s.limits.maxBatch)
        throw Refused{400, "te_veel_antwoorden",
                      "Een verzoek codeert ten hoogste " + std::to_string(s.limits.maxBatch) + " antwoorden.",
                      "One request codes at most " + std::to_string(s.limits.maxBatch) + " answers."};
    std::vector<QString> answers;
    for (qsizetype i = 0; i < array.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        if (!array[i].isString())
            throw Refused{400, "antwoord_geen_tekst", "Antwoord " + number + " is geen tekst.",
                          "Answer " + number + " is not a string."};
        answers.push_back(array[i].toString());
        if (Characters(answers.back()) > s.limits.maxAnswer)
            throw Refused{400, "antwoord_te_lang",
                          "Antwoord " + number + " is langer dan " + std::to_string(s.limits.maxAnswer) +
                              " tekens.",
                          "Answer " + number + " is longer than " + std::to_string(s.limits.maxAnswer) +
                              " characters."};
    }
    return answers;
}

Response Encode(const Service& s, const Edition& e, const Request& request) {
    const Parameters p(request.target, {"drempel", "max"});
    constexpr int32_t kNoThreshold = -1;
    const int32_t threshold = NumberParameter(p, "drempel", kNoThreshold, 0, 100);
    const int32_t max = NumberParameter(p, "max", 5, 1, s.limits.maxSuggestions);
    const std::vector<QString> answers = Answers(s, request);
    const Matching::MatchIndex& index = Matching::IndexOf(e.classification);
    std::string out = "{\"resultaten\":[";
    for (size_t i = 0; i < answers.size(); ++i) {
        const std::string utf8 = answers[i].toStdString();
        const Matching::Ranking ranking =
            index.RankCounted(Matching::TypedCp1252(utf8), {static_cast<size_t>(max)});
        std::optional<Matching::Status> status;
        if (threshold != kNoThreshold)
            status = Matching::Decide(ranking.first, threshold);
        out += i ? "," : "";
        JsonRecords::AppendCodedAnswer(out, i + 1, utf8, ranking, status, e.classification.moSynoniemList);
    }
    return Json(out + "]}");
}

Response EditionInfo(const Edition& e) {
    std::string out = "{\"editie\":";
    JsonRecords::AppendString(out, e.name);
    out += ",\"opleidingen\":" + std::to_string(e.classification.Count()) + ",\"geladen\":";
    JsonRecords::AppendString(out, e.loadedAt);
    return Json(out + "}");
}

bool Allowed(const Service& s, std::string_view origin) {
    return std::find(s.origins.begin(), s.origins.end(), origin) != s.origins.end();
}

// The methods each route answers.
std::string_view MethodsOf(Route route) {
    switch (route) {
    case Route::Coderen:
        return "POST, OPTIONS";
    case Route::Other:
        return "";
    default:
        return "GET, HEAD, OPTIONS";
    }
}

Response Routed(const Service& s, Route route, const Request& request) {
    switch (route) {
    case Route::Page:
        return PageResponse(request.target, s.origins);
    case Route::Healthz:
        return Json("{\"status\":\"ok\"}");
    case Route::Readyz:
        if (!s.edition || s.draining)
            throw Refused{503, "niet_gereed",
                          s.draining ? "De dienst stopt." : "De classificatie wordt nog geladen.",
                          s.draining ? "The service is stopping." : "The classification is still loading."};
        return Json("{\"status\":\"gereed\"}");
    case Route::Metrics: {
        Response r = Json(s.metrics ? s.metrics() : "");
        r.contentType = "text/plain; version=0.0.4; charset=utf-8";
        return r;
    }
    case Route::Other:
        throw Refused{404, "onbekende_route",
                      "Deze route bestaat niet; zie /v1/editie, /v1/suggesties en /v1/zoek.",
                      "No such route; see /v1/editie, /v1/suggesties and /v1/zoek."};
    default:
        break;
    }
    if (!s.edition)
        throw Refused{503, "niet_gereed", "De classificatie wordt nog geladen.",
                      "The classification is still loading."};
    const Edition& e = *s.edition;
    switch (route) {
    case Route::Suggesties:
        return Suggestions(s, e, request);
    case Route::Zoek:
        return Search(s, e, request);
    case Route::Opleiding:
        return EducationByNumber(e, request);
    case Route::Code:
        return CodeByVemCode(e, request);
    case Route::Coderen:
        return Encode(s, e, request);
    default:
        return EditionInfo(e);
    }
}

// The answer to a preflight of a cross-origin call: what the origin may send.
Response Preflight(const Service& s, Route route, const Request& request) {
    if (!Allowed(s, request.origin))
        throw Refused{403, "herkomst_niet_toegestaan",
                      "Pagina's van deze herkomst mogen de dienst niet aanroepen (zie --herkomst).",
                      "Pages of this origin may not call the service (see --herkomst)."};
    Response r;
    r.status = 204;
    r.contentType.clear();
    r.headers = {{"Access-Control-Allow-Methods", std::string(MethodsOf(route))},
                 {"Access-Control-Allow-Headers", "Content-Type"},
                 {"Access-Control-Max-Age", "600"}};
    return r;
}

} // namespace

std::string_view RouteName(Route route) {
    constexpr std::array<std::string_view, kRouteCount> kNames = {"/",
                                                                  "/v1/suggesties",
                                                                  "/v1/zoek",
                                                                  "/v1/opleidingen/{nummer}",
                                                                  "/v1/codes/{vemcode}",
                                                                  "/v1/coderen",
                                                                  "/v1/editie",
                                                                  "/healthz",
                                                                  "/readyz",
                                                                  "/metrics",
                                                                  "other"};
    return kNames[static_cast<size_t>(route)];
}

Route RouteOf(std::string_view path) {
    path = path.substr(0, path.find('?'));
    if (path.starts_with(kOpleidingen))
        return Route::Opleiding;
    if (path.starts_with(kCodes))
        return Route::Code;
    for (size_t i = 0; i < kRouteCount - 1; ++i) {
        const auto route = static_cast<Route>(i);
        if (route != Route::Opleiding && route != Route::Code && path == RouteName(route))
            return route;
    }
    return IsPagePath(path) ? Route::Page : Route::Other;
}

Route RouteOfRequest(const Request& request) {
    return RouteOf(request.target);
}

Response ErrorResponse(int status, std::string_view code, std::string_view dutch, std::string_view english) {
    std::string out = "{\"fout\":{\"code\":";
    JsonRecords::AppendString(out, code);
    out += ",\"nl\":";
    JsonRecords::AppendString(out, dutch);
    out += ",\"en\":";
    JsonRecords::AppendString(out, english);
    return Json(out + "}}", status);
}

Response Answer(const Service& s, const Request& request) {
    const Route route = RouteOfRequest(request);
    Response r;
    try {
        const std::string_view methods = MethodsOf(route);
        if (request.method == "OPTIONS" && route != Route::Other && !request.origin.empty())
            r = Preflight(s, route, request);
        else if (route == Route::Other || methods.find(request.method) != std::string_view::npos)
            r = Routed(s, route, request);
        else
            throw Refused{
                405, "methode_niet_toegestaan",
                "Deze route beantwoordt alleen " + std::string(methods) + ", niet " + request.method + ".",
                "This route answers only " + std::string(methods) + ", not " + request.method + "."};
    } catch (const Refused& refusal) {
        r = ErrorResponse(refusal.status, refusal.code, refusal.dutch, refusal.english);
        if (refusal.status == 405)
            r.headers.emplace_back("Allow", std::string(MethodsOf(route)));
    }
    if (!request.origin.empty() && Allowed(s, request.origin)) {
        r.headers.emplace_back("Access-Control-Allow-Origin", request.origin);
        r.headers.emplace_back("Vary", "Origin");
    }
    r.headers.emplace_back("X-Content-Type-Options", "nosniff");
    r.headers.emplace_back("Cache-Control", route == Route::Page ? "no-cache" : "no-store");
    return r;
}

} // namespace Dienst
