#include "service/tests/LoopbackClient.h"
#include "service/tests/RunningService.h"
#include "service/tests/ServiceFixture.h"
#include "testsupport/TempProgramFolder.h"

#include <QFile>

#include <csignal>

using LoopbackClient::Connection;
using namespace std::chrono_literals;

namespace {

// A copy of the sample program folder whose education file can be changed.
class ReloadedFolder : public ::testing::Test {
protected:
    void SetUp() override { mFolder.CopyFrom(VEM_SAMPLE_DIR); }

    // Keeps the header line and the first `count` educations of the sample.
    void KeepEducations(int count) {
        QFile sample(VEM_SAMPLE_DIR "/Programma/opleidingen.txt");
        ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
        QByteArray kept;
        for (int i = 0; i <= count; ++i)
            kept += sample.readLine();
        mFolder.Write("Programma/opleidingen.txt", kept.toStdString());
    }

    static int64_t EducationsOn(uint16_t port) {
        Connection connection(port);
        return JsonOf(connection.Get("/v1/editie").body)["opleidingen"].toInt();
    }

    TempProgramFolder mFolder;
};

// The new edition loads beside the old one; a request that began on the old one finishes
// on it, the next one is answered from the new one.
TEST_F(ReloadedFolder, ANewEditionTakesOverWhileTheOldOneFinishesWhatItBegan) {
    RunningService service;
    ASSERT_TRUE(service.WaitReady());
    const std::shared_ptr<const Dienst::Edition> old = service.Server().Current();
    const int64_t all = old->classification.Count();
    KeepEducations(1000);
    service.Server().Reload();
    ASSERT_TRUE(RunningService::WaitFor([&] { return service.Server().Current() != old; }));
    EXPECT_EQ(EducationsOn(service.Port()), 1000);
    // The old edition, still held by the request that began on it, answers as before.
    const Dienst::Limits limits;
    const Dienst::Service onOld{limits, {}, old, false, {}};
    EXPECT_EQ(JsonOf(Dienst::Answer(onOld, {"GET", "/v1/editie", {}, {}, {}}).body)["opleidingen"].toInt(),
              all);
    EXPECT_NE(service.Log().find("Nieuwe editie geladen: Editie 2026/27, 1000 opleidingen"),
              std::string::npos)
        << service.Log();
    const std::string metrics = Connection(service.Port()).Get("/metrics").body;
    EXPECT_NE(metrics.find("vem_dienst_herladen_totaal{uitkomst=\"geladen\"} 1\n"), std::string::npos);
}

TEST_F(ReloadedFolder, AFolderThatDoesNotLoadLeavesTheOldEditionAnsweringAndSaysWhy) {
    RunningService service;
    ASSERT_TRUE(service.WaitReady());
    const auto old = service.Server().Current();
    mFolder.Remove("Programma/opleidingen.txt");
    service.Server().Reload();
    ASSERT_TRUE(RunningService::WaitFor([&] {
        return service.Server().Counters().Text(0).find("uitkomst=\"mislukt\"} 1") != std::string::npos;
    }));
    EXPECT_EQ(service.Server().Current(), old);
    EXPECT_EQ(EducationsOn(service.Port()), old->classification.Count());
    const std::string log = service.Log();
    EXPECT_NE(log.find("De nieuwe editie laadt niet: "), std::string::npos) << log;
    EXPECT_NE(log.find("opleidingen.txt"), std::string::npos) << log; // which file
    EXPECT_NE(log.find("De vorige editie blijft antwoorden."), std::string::npos) << log;
    EXPECT_EQ(Connection(service.Port()).Get("/readyz").status, 200);
}

TEST_F(ReloadedFolder, SighupLoadsTheFolderAgain) {
    RunningService service({}, true);
    ASSERT_TRUE(service.WaitReady());
    KeepEducations(10);
    std::raise(SIGHUP);
    EXPECT_TRUE(RunningService::WaitFor([&] { return EducationsOn(service.Port()) == 10; }));
    EXPECT_NE(service.Log().find("SIGHUP"), std::string::npos);
}

TEST_F(ReloadedFolder, AWatchedFolderIsLoadedAgainOnceItsChangeStandsStill) {
    Dienst::Settings settings;
    settings.watch = true;
    RunningService service(settings);
    ASSERT_TRUE(service.WaitReady());
    KeepEducations(20);
    EXPECT_TRUE(RunningService::WaitFor([&] { return EducationsOn(service.Port()) == 20; }, 30s));
    EXPECT_NE(service.Log().find("De programmamap is veranderd"), std::string::npos);
}

} // namespace
