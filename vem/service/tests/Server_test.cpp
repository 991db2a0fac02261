#include "service/tests/LoopbackClient.h"
#include "service/tests/RunningService.h"
#include "service/tests/ServiceFixture.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using LoopbackClient::Connection;
using namespace std::chrono_literals;

namespace {

class ServiceOnLoopback : public ::testing::Test {
protected:
    void SetUp() override { SetProgramFolder(VEM_SAMPLE_DIR); }
    void TearDown() override { SetProgramFolder({}); }

    static Dienst::Settings WithLimits(const std::function<void(Dienst::Limits&)>& change) {
        Dienst::Settings settings;
        change(settings.limits);
        return settings;
    }
};

TEST_F(ServiceOnLoopback, AnswersRequestsOneAfterAnotherOnOneConnection) {
    RunningService service;
    ASSERT_TRUE(service.WaitReady());
    Connection connection(service.Port());
    const auto first = connection.Get("/v1/suggesties?q=kok&max=2");
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(JsonOf(first.body)["suggesties"].toArray().size(), 2);
    const auto edition = connection.Get("/v1/editie");
    EXPECT_EQ(edition.status, 200);
    const auto head = connection.Get("/v1/editie", "HEAD");
    EXPECT_EQ(head.status, 200);
    EXPECT_TRUE(head.body.empty());
    EXPECT_EQ(head.headers[LoopbackClient::http::field::content_length], std::to_string(edition.body.size()));
    const std::string metrics = connection.Get("/metrics").body;
    EXPECT_NE(metrics.find("vem_dienst_verzoeken_totaal{route=\"/v1/suggesties\",status=\"200\"} 1\n"),
              std::string::npos)
        << metrics;
    EXPECT_NE(metrics.find("vem_dienst_duur_seconden_count{route=\"/v1/editie\"} 2\n"), std::string::npos)
        << metrics;
    EXPECT_NE(metrics.find("vem_dienst_lopend 1\n"), std::string::npos); // itself
    EXPECT_TRUE(service.StopAndWait());
}

struct TransportCase {
    const char* name;
    std::string bytes;
    int status;
    const char* code;
};

// What the HTTP library refuses before a route sees it, answered as every other error.
TEST_F(ServiceOnLoopback, OversizedAndBrokenRequestsAreRefusedAndTheConnectionClosed) {
    RunningService service;
    ASSERT_TRUE(service.WaitReady());
    const Dienst::Limits limits;
    const TransportCase cases[] = {
        {"header too large",
         "GET /healthz HTTP/1.1\r\nHost: x\r\nX-Pad: " + std::string(limits.maxHeader, 'a') + "\r\n\r\n", 431,
         "kop_te_groot"},
        {"body too large",
         "POST /v1/coderen HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: " +
             std::to_string(limits.maxBody + 1) + "\r\n\r\n" + std::string(limits.maxBody + 1, ' '),
         413, "inhoud_te_groot"},
        {"target too long",
         "GET /v1/suggesties?q=" + std::string(limits.maxTarget, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n", 414,
         "adres_te_lang"},
        {"no HTTP", "HELLO\r\n\r\n", 400, "ongeldig_verzoek"},
    };
    for (const TransportCase& c : cases) {
        SCOPED_TRACE(c.name);
        Connection connection(service.Port());
        connection.Send(c.bytes);
        const auto reply = connection.Receive();
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(ErrorCode(reply.body), c.code);
        if (c.status != 414) {
            EXPECT_TRUE(connection.ClosedWithin(2s));
        }
    }
}

// An idle or slow client is let go after the idle time, and holds no thread meanwhile.
TEST_F(ServiceOnLoopback, IdleAndSlowClientsAreClosedAndHoldNobodyUp) {
    RunningService service(WithLimits([](Dienst::Limits& l) { l.idle = 300ms; }));
    ASSERT_TRUE(service.WaitReady());
    std::vector<std::unique_ptr<Connection>> holding;
    for (int i = 0; i < 8; ++i) { // more than the service's two threads
        holding.push_back(std::make_unique<Connection>(service.Port()));
        holding.back()->Send("GET /v1/editie HTTP/1.1\r\nHost: x\r\n"); // never finished
    }
    Connection other(service.Port());
    EXPECT_EQ(other.Get("/v1/editie").status, 200);
    for (auto& connection : holding)
        EXPECT_TRUE(connection->ClosedWithin(3s));
    Connection idle(service.Port());
    EXPECT_TRUE(idle.ClosedWithin(3s));
}

TEST_F(ServiceOnLoopback, AConnectionBeyondTheLimitIsRefusedUntilOneCloses) {
    RunningService service(WithLimits([](Dienst::Limits& l) { l.maxConnections = 2; }));
    ASSERT_TRUE(service.WaitReady());
    auto first = std::make_unique<Connection>(service.Port());
    Connection second(service.Port());
    EXPECT_EQ(first->Get("/healthz").status, 200);
    EXPECT_EQ(second.Get("/healthz").status, 200);
    Connection third(service.Port());
    const auto refused = third.Receive();
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(ErrorCode(refused.body), "te_veel_verbindingen");
    first.reset();
    EXPECT_TRUE(RunningService::WaitFor([&] { return service.Server().Counters().Connections() < 2; }));
    Connection fourth(service.Port());
    EXPECT_EQ(fourth.Get("/healthz").status, 200);
}

TEST_F(ServiceOnLoopback, AFolderThatDoesNotLoadStopsTheServiceAndSaysWhy) {
    const QTemporaryDir empty;
    SetProgramFolder(empty.path());
    RunningService service;
    EXPECT_FALSE(service.StopAndWait());
    EXPECT_NE(service.Log().find("De programmamap laadt niet:"), std::string::npos) << service.Log();
}

TEST(ServiceAddress, AnAddressInUseIsRefusedInASentence) {
    Dienst::Settings settings;
    settings.port = 0;
    Dienst::Server first(
        settings, [](const std::string&) {}, false);
    settings.port = first.Port();
    try {
        Dienst::Server second(
            settings, [](const std::string&) {}, false);
        FAIL() << "a second server bound the same port";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("De dienst kan niet luisteren op 127.0.0.1:" +
                                             std::to_string(settings.port)),
                  std::string::npos);
    }
}

} // namespace
