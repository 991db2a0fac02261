#include "service/tests/ServiceFixture.h"

#include <QJsonArray>
#include <QProcess>

#include <algorithm>

using namespace Dienst;

namespace {

const Limits kLimits;
const std::vector<std::string> kOrigins = {"https://enquete.example.nl"};

Response Ask(const std::string& method, const std::string& target, const std::string& body = {},
             const std::string& contentType = "application/json", const std::string& origin = {},
             std::shared_ptr<const Edition> edition = SampleEdition(), bool draining = false) {
    const Service service{kLimits, kOrigins, std::move(edition), draining, [] {
                              return std::string("metriek 1\n");
                          }};
    return Answer(service, Request{method, target, origin, contentType, body});
}

Response Get(const std::string& target) {
    return Ask("GET", target);
}

std::string Answers(size_t count, const std::string& answer = "kok") {
    std::string list;
    for (size_t i = 0; i < count; ++i)
        list += (i ? ",\"" : "\"") + answer + "\"";
    return "{\"antwoorden\":[" + list + "]}";
}

struct ErrorCase {
    const char* name;
    std::string method;
    std::string target;
    std::string body;
    std::string contentType;
    int status;
    const char* code;
};

// Every refusal of every route: its status, its code, and texts in both languages that
// name the problem without a path.
TEST(ServiceApi, EveryBadRequestIsRefusedWithItsReasonInDutchAndEnglish) {
    const std::string longText(kLimits.maxQuery + 1, 'a');
    const std::string longAnswer(kLimits.maxAnswer + 1, 'a');
    const ErrorCase cases[] = {
        {"no q", "GET", "/v1/suggesties", "", "", 400, "q_ontbreekt"},
        {"blank q", "GET", "/v1/suggesties?q=+", "", "", 400, "q_ontbreekt"},
        {"q too long", "GET", "/v1/suggesties?q=" + longText, "", "", 400, "q_te_lang"},
        {"zoek q too long", "GET", "/v1/zoek?q=" + longText, "", "", 400, "q_te_lang"},
        {"max 0", "GET", "/v1/suggesties?q=kok&max=0", "", "", 400, "ongeldige_max"},
        {"max above the limit", "GET", "/v1/suggesties?q=kok&max=51", "", "", 400, "ongeldige_max"},
        {"max no number", "GET", "/v1/suggesties?q=kok&max=tien", "", "", 400, "ongeldige_max"},
        {"zoek max above the limit", "GET", "/v1/zoek?max=1001", "", "", 400, "ongeldige_max"},
        {"unknown level", "GET", "/v1/suggesties?q=kok&niveau=8", "", "", 400, "onbekend_niveau"},
        {"refused levels", "GET", "/v1/zoek?niveau=3,31", "", "", 400, "niveaus_niet_samen"},
        {"unknown parameter", "GET", "/v1/suggesties?q=kok&maxx=3", "", "", 400, "onbekende_parameter"},
        {"repeated parameter", "GET", "/v1/suggesties?q=kok&q=bakker", "", "", 400, "dubbele_parameter"},
        {"unknown node", "GET", "/v1/zoek?knoop=9999", "", "", 400, "onbekende_knoop"},
        {"number with a slash", "GET", "/v1/opleidingen/10%2F335", "", "", 400, "ongeldig_nummer"},
        {"number too long", "GET", "/v1/opleidingen/1003350", "", "", 400, "ongeldig_nummer"},
        {"unknown number", "GET", "/v1/opleidingen/000001", "", "", 404, "onbekende_opleiding"},
        {"code of five", "GET", "/v1/codes/20511", "", "", 400, "ongeldig_code"},
        {"code with a dot", "GET", "/v1/codes/2051.1", "", "", 400, "ongeldig_code"},
        {"unknown code", "GET", "/v1/codes/999999", "", "", 404, "onbekende_code"},
        {"parameter on a path route", "GET", "/v1/codes/205111?x=1", "", "", 400, "onbekende_parameter"},
        {"body not json", "POST", "/v1/coderen", "kok", "text/plain", 415, "geen_json"},
        {"broken json", "POST", "/v1/coderen", "{\"antwoorden\":[", "application/json", 400,
         "ongeldige_json"},
        {"json without answers", "POST", "/v1/coderen", "{\"x\":1}", "application/json", 400,
         "ongeldige_json"},
        {"too many answers", "POST", "/v1/coderen", Answers(kLimits.maxBatch + 1), "application/json", 400,
         "te_veel_antwoorden"},
        {"answer too long", "POST", "/v1/coderen", Answers(1, longAnswer), "application/json", 400,
         "antwoord_te_lang"},
        {"answer no text", "POST", "/v1/coderen", "{\"antwoorden\":[\"kok\",3]}", "application/json", 400,
         "antwoord_geen_tekst"},
        {"threshold above 100", "POST", "/v1/coderen?drempel=101", Answers(1), "application/json", 400,
         "ongeldige_drempel"},
        {"coding with GET", "GET", "/v1/coderen", "", "", 405, "methode_niet_toegestaan"},
        {"suggestions with POST", "POST", "/v1/suggesties?q=kok", "", "", 405, "methode_niet_toegestaan"},
        {"unknown route", "GET", "/v2/suggesties?q=kok", "", "", 404, "onbekende_route"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Response r = Ask(c.method, c.target, c.body, c.contentType);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(ErrorCode(r.body), c.code);
        const QJsonObject error = JsonOf(r.body)["fout"].toObject();
        EXPECT_FALSE(error["nl"].toString().isEmpty());
        EXPECT_FALSE(error["en"].toString().isEmpty());
        EXPECT_EQ(r.body.find(VEM_SAMPLE_DIR), std::string::npos) << r.body;
        EXPECT_EQ(r.contentType, "application/json; charset=utf-8");
    }
}

TEST(ServiceApi, MethodNotAllowedNamesTheMethodsTheRouteTakes) {
    EXPECT_EQ(HeaderOf(Get("/v1/coderen"), "Allow"), "POST, OPTIONS");
    EXPECT_EQ(HeaderOf(Ask("DELETE", "/v1/editie"), "Allow"), "GET, HEAD, OPTIONS");
}

TEST(ServiceApi, LimitsAreInclusive) {
    EXPECT_EQ(Get("/v1/suggesties?q=" + std::string(kLimits.maxQuery, 'a')).status, 200);
    EXPECT_EQ(Get("/v1/suggesties?q=kok&max=" + std::to_string(kLimits.maxSuggestions)).status, 200);
    EXPECT_EQ(Ask("POST", "/v1/coderen", Answers(kLimits.maxBatch)).status, 200);
    // q counts characters, not bytes: 200 accented letters are 400 bytes of UTF-8.
    std::string accented;
    for (size_t i = 0; i < kLimits.maxQuery; ++i)
        accented += "\xC3\xA9";
    EXPECT_EQ(Get("/v1/suggesties?q=" + accented).status, 200);
}

// Type-ahead: the ranked candidates with what matched, so that the page can mark it.
TEST(ServiceApi, SuggestionsAreRankedWithWhatMatchedMarked) {
    const Response r = Get("/v1/suggesties?q=verpl&max=3");
    ASSERT_EQ(r.status, 200) << r.body;
    const QJsonObject answer = JsonOf(r.body);
    EXPECT_EQ(answer["q"].toString(), "verpl");
    const QJsonArray suggestions = answer["suggesties"].toArray();
    ASSERT_EQ(suggestions.size(), 3);
    EXPECT_GE(answer["aantal"].toInt(), 3);
    int previous = 101;
    for (const QJsonValue& value : suggestions) {
        const QJsonObject s = value.toObject();
        EXPECT_LE(s["score"].toInt(), previous);
        previous = s["score"].toInt();
        const QJsonArray marked = s["gemarkeerd"].toObject()["naam"].toArray();
        ASSERT_FALSE(marked.isEmpty()) << s["naam"].toString().toStdString();
        const QString name = s["naam"].toString();
        const QString part = name.mid(marked[0].toArray()[0].toInt(), marked[0].toArray()[1].toInt());
        EXPECT_TRUE(part.startsWith("verpl", Qt::CaseInsensitive)) << part.toStdString();
        EXPECT_EQ(s["vemcode"].toString().size(), 6);
        EXPECT_FALSE(s["niveau"].toObject()["omschrijving"].toString().isEmpty());
    }
}

TEST(ServiceApi, ASuggestionAskedAgainIsAnsweredAlikeAndLevelsAreAskedApart) {
    const std::string first = Get("/v1/suggesties?q=verpleegkunde&max=5").body;
    EXPECT_EQ(Get("/v1/suggesties?q=verpleegkunde&max=5").body, first);
    EXPECT_NE(Get("/v1/suggesties?q=verpleegkunde&max=5&niveau=33").body, first);
    EXPECT_NE(Get("/v1/suggesties?q=verpleegkunde&max=4").body, first);
}

TEST(ServiceApi, MarkedPartsCountCharactersNotBytes) {
    // "café" lies after an accented letter in some names: the place must be in characters.
    const QJsonArray suggestions =
        JsonOf(Get("/v1/suggesties?q=caf%C3%A9&max=5").body)["suggesties"].toArray();
    ASSERT_FALSE(suggestions.isEmpty());
    for (const QJsonValue& value : suggestions) {
        const QJsonObject s = value.toObject();
        const QJsonArray marked = s["gemarkeerd"].toObject()["naam"].toArray();
        EXPECT_FALSE(marked.isEmpty());
        for (const QJsonValue& range : marked)
            EXPECT_EQ(
                s["naam"].toString().mid(range.toArray()[0].toInt(), range.toArray()[1].toInt()).toLower(),
                QString::fromUtf8("café"));
    }
}

TEST(ServiceApi, LevelsNarrowSuggestionsAndSearch) {
    for (const char* target :
         {"/v1/suggesties?q=verpleegkunde&max=20&niveau=33", "/v1/zoek?q=verpleeg&niveau=33"}) {
        SCOPED_TRACE(target);
        const QJsonObject answer = JsonOf(Get(target).body);
        const QJsonArray rows =
            answer[answer.contains("suggesties") ? "suggesties" : "opleidingen"].toArray();
        ASSERT_FALSE(rows.isEmpty());
        for (const QJsonValue& row : rows)
            EXPECT_TRUE(row.toObject()["vemcode"].toString().startsWith("33"))
                << row.toObject()["vemcode"].toString().toStdString();
    }
}

// One definition of the fields: the service's search answers what vem-zoek --formaat json writes.
TEST(ServiceApi, SearchAnswersTheCommandLinesRowsInTheWindowsOrder) {
    QProcess zoek;
    zoek.start(VEM_ZOEK_EXE, {"--map", VEM_SAMPLE_DIR, "--formaat", "json", "--knoop", "51", "kok"});
    ASSERT_TRUE(zoek.waitForFinished(60000));
    const QJsonArray expected = QJsonDocument::fromJson(zoek.readAllStandardOutput()).array();
    ASSERT_FALSE(expected.isEmpty());
    const QJsonObject answer = JsonOf(Get("/v1/zoek?q=kok&knoop=51&max=1000").body);
    EXPECT_EQ(answer["aantal"].toInt(), expected.size());
    EXPECT_EQ(answer["opleidingen"].toArray(), expected);
    const QJsonArray first = JsonOf(Get("/v1/zoek?q=kok&knoop=51&max=2").body)["opleidingen"].toArray();
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[1], expected[1]);
}

TEST(ServiceApi, AnEducationByNumberHasEveryNameAndItsCodeDecoded) {
    const Response r = Get("/v1/opleidingen/100335");
    ASSERT_EQ(r.status, 200) << r.body;
    const QJsonObject answer = JsonOf(r.body);
    EXPECT_EQ(answer["opleidingsnummer"].toString(), "100335");
    const QJsonArray names = answer["namen"].toArray();
    ASSERT_FALSE(names.isEmpty());
    for (const QJsonValue& name : names)
        EXPECT_EQ(name.toObject()["opleidingsnummer"].toString(), "100335");
    const QJsonObject code = answer["codes"].toArray()[0].toObject();
    EXPECT_EQ(code["vemcode"].toString(), names[0].toObject()["vemcode"].toString());
    EXPECT_TRUE(code["bekend"].toBool());
    EXPECT_TRUE(code.contains("isced") && code.contains("aggregaat") && code.contains("gewijzigd_van"));
}

TEST(ServiceApi, ACodeIsDecodedAsTheCommandLineDecodesIt) {
    QProcess zoek;
    zoek.start(VEM_ZOEK_EXE, {"--map", VEM_SAMPLE_DIR, "--formaat", "json", "--decodeer", "205111"});
    ASSERT_TRUE(zoek.waitForFinished(60000));
    const QJsonArray expected = QJsonDocument::fromJson(zoek.readAllStandardOutput()).array();
    ASSERT_EQ(expected.size(), 1);
    const Response r = Get("/v1/codes/205111");
    ASSERT_EQ(r.status, 200);
    EXPECT_EQ(JsonOf(r.body), expected[0].toObject());
}

TEST(ServiceApi, CodingABatchGivesEachAnswerItsStatusAtTheThreshold) {
    const Response r = Ask("POST", "/v1/coderen?drempel=80&max=2",
                           "{\"antwoorden\":[\"hbo verpleegkunde\",\"xqzwv\",\"caf\\u00e9\"]}",
                           "application/json; charset=utf-8");
    ASSERT_EQ(r.status, 200) << r.body;
    const QJsonArray results = JsonOf(r.body)["resultaten"].toArray();
    ASSERT_EQ(results.size(), 3);
    EXPECT_EQ(results[0].toObject()["regel"].toInt(), 1);
    EXPECT_EQ(results[0].toObject()["status"].toString(), "automatisch");
    EXPECT_LE(results[0].toObject()["opleidingen"].toArray().size(), 2);
    EXPECT_EQ(results[1].toObject()["status"].toString(), "geen");
    EXPECT_EQ(results[2].toObject()["tekst"].toString(), QString::fromUtf8("café"));
    // Without a threshold no status.
    const QJsonArray plain = JsonOf(Ask("POST", "/v1/coderen", Answers(1)).body)["resultaten"].toArray();
    EXPECT_FALSE(plain[0].toObject().contains("status"));
}

TEST(ServiceApi, EditionHealthAndReadiness) {
    const QJsonObject edition = JsonOf(Get("/v1/editie").body);
    EXPECT_EQ(edition["editie"].toString(), "Editie 2026/27");
    EXPECT_EQ(edition["opleidingen"].toInt(), SampleEdition()->classification.Count());
    EXPECT_EQ(Get("/healthz").status, 200);
    EXPECT_EQ(Get("/readyz").status, 200);
    const Response metrics = Get("/metrics");
    EXPECT_EQ(metrics.body, "metriek 1\n");
    EXPECT_EQ(metrics.contentType.rfind("text/plain", 0), 0u);
}

TEST(ServiceApi, WhileLoadingOrStoppingOnlyHealthAnswers) {
    for (const char* target : {"/v1/suggesties?q=kok", "/v1/zoek", "/v1/editie", "/readyz"}) {
        SCOPED_TRACE(target);
        const Response r = Ask("GET", target, {}, {}, {}, nullptr);
        EXPECT_EQ(r.status, 503);
        EXPECT_EQ(ErrorCode(r.body), "niet_gereed");
    }
    EXPECT_EQ(Ask("GET", "/healthz", {}, {}, {}, nullptr).status, 200);
    EXPECT_EQ(Ask("GET", "/readyz", {}, {}, {}, SampleEdition(), true).status, 503);
    EXPECT_EQ(Ask("GET", "/healthz", {}, {}, {}, SampleEdition(), true).status, 200);
}

TEST(ServiceApi, OnlyConfiguredOriginsMayCall) {
    const std::string& allowed = kOrigins[0];
    const Response call = Ask("GET", "/v1/suggesties?q=kok", {}, {}, allowed);
    EXPECT_EQ(HeaderOf(call, "Access-Control-Allow-Origin"), allowed);
    EXPECT_EQ(HeaderOf(call, "Vary"), "Origin");
    const Response other = Ask("GET", "/v1/suggesties?q=kok", {}, {}, "https://elders.example.com");
    EXPECT_EQ(other.status, 200);
    EXPECT_EQ(HeaderOf(other, "Access-Control-Allow-Origin"), "");

    const Response preflight = Ask("OPTIONS", "/v1/coderen", {}, {}, allowed);
    EXPECT_EQ(preflight.status, 204);
    EXPECT_EQ(HeaderOf(preflight, "Access-Control-Allow-Methods"), "POST, OPTIONS");
    EXPECT_EQ(HeaderOf(preflight, "Access-Control-Allow-Headers"), "Content-Type");
    const Response refused = Ask("OPTIONS", "/v1/coderen", {}, {}, "https://elders.example.com");
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(ErrorCode(refused.body), "herkomst_niet_toegestaan");
}

TEST(ServiceApi, ThePageNamesTheOriginsThatMayEmbedIt) {
    const Response page = Get("/");
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
    EXPECT_NE(page.body.find("content=\"https://enquete.example.nl\""), std::string::npos);
    EXPECT_NE(
        HeaderOf(page, "Content-Security-Policy").find("frame-ancestors 'self' https://enquete.example.nl"),
        std::string::npos);
    EXPECT_EQ(Get("/vem-dienst.js").contentType, "text/javascript; charset=utf-8");
    EXPECT_EQ(Get("/vem-dienst.css").contentType, "text/css; charset=utf-8");
    EXPECT_NE(Get("/vem-dienst.js").body.find("postMessage"), std::string::npos);
}

} // namespace
