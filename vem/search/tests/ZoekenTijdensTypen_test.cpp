#include "search/ZoekenTijdensTypen.h"

#include <QTest>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

namespace {

using Vraag = ZoekenTijdensTypen::Vraag;
using Antwoord = ZoekenTijdensTypen::Antwoord;

// A look-up that waits until the test lets it go, and tells what it was asked.
class Vasthouder {
public:
    Antwoord ZoekOp(Vraag vraag) {
        std::unique_lock lock(mMutex);
        mGevraagd.push_back(*vraag.filterTekst);
        mWacht.wait(lock, [&] { return mVrij > 0; });
        --mVrij;
        Antwoord antwoord;
        antwoord.vraag = std::move(vraag);
        antwoord.gelukt = true;
        return antwoord;
    }
    void LaatGaan() {
        std::lock_guard lock(mMutex);
        ++mVrij;
        mWacht.notify_all();
    }
    std::vector<std::string> Gevraagd() {
        std::lock_guard lock(mMutex);
        return mGevraagd;
    }

private:
    std::mutex mMutex;
    std::condition_variable mWacht;
    int mVrij = 0;
    std::vector<std::string> mGevraagd;
};

class TypenTest : public ::testing::Test {
protected:
    ~TypenTest() override { // a failed test leaves no look-up waiting
        for (int i = 0; i < 3; ++i)
            vasthouder.LaatGaan();
    }
    void Typ(const std::string& tekst) {
        vraag.filterTekst = tekst;
        typen.Getypt();
    }
    bool WachtOp(const std::function<bool()>& klaar) { return QTest::qWaitFor(klaar, 5000); }

    Vasthouder vasthouder;
    Vraag vraag;
    std::vector<std::string> toegepast;
    ZoekenTijdensTypen typen{[this](Vraag v) { return vasthouder.ZoekOp(std::move(v)); }, [this] { return vraag; },
                             [this](Antwoord a) { toegepast.push_back(*a.vraag.filterTekst); }};
};

TEST_F(TypenTest, OnlyAPauseStartsALookUpAndOnlyTheLastTextIsLookedUp) {
    Typ("w");
    QTest::qWait(ZoekenTijdensTypen::kPauzeMs / 2);
    Typ("wi");
    QTest::qWait(ZoekenTijdensTypen::kPauzeMs / 2);
    Typ("wis");
    EXPECT_TRUE(vasthouder.Gevraagd().empty()) << "no pause yet";
    ASSERT_TRUE(WachtOp([&] { return !vasthouder.Gevraagd().empty(); }));
    vasthouder.LaatGaan();
    ASSERT_TRUE(WachtOp([&] { return !toegepast.empty(); }));
    EXPECT_EQ(vasthouder.Gevraagd(), (std::vector<std::string>{"wis"}));
    EXPECT_EQ(toegepast, (std::vector<std::string>{"wis"}));
}

// Typing on while a look-up runs: no second one starts beside it, and when it ends only the
// text typed last is looked up; the first answer is not handed on.
TEST_F(TypenTest, OneLookUpAtATimeAndTheLastTextWins) {
    Typ("wis");
    ASSERT_TRUE(WachtOp([&] { return typen.IsZoekBezig(); }));
    Typ("wisk");
    QTest::qWait(ZoekenTijdensTypen::kPauzeMs / 2);
    Typ("wiskunde");
    QTest::qWait(ZoekenTijdensTypen::kPauzeMs * 2); // the pause ends while the look-up runs
    EXPECT_EQ(vasthouder.Gevraagd(), (std::vector<std::string>{"wis"}));
    vasthouder.LaatGaan();
    ASSERT_TRUE(WachtOp([&] { return vasthouder.Gevraagd().size() == 2; }));
    EXPECT_EQ(vasthouder.Gevraagd().back(), "wiskunde");
    vasthouder.LaatGaan();
    ASSERT_TRUE(WachtOp([&] { return !toegepast.empty(); }));
    QTest::qWait(10);
    EXPECT_EQ(toegepast, (std::vector<std::string>{"wiskunde"}));
    EXPECT_FALSE(typen.IsZoekBezig());
}

TEST_F(TypenTest, StopDropsThePause) {
    Typ("wis");
    typen.Stop();
    QTest::qWait(ZoekenTijdensTypen::kPauzeMs * 2);
    EXPECT_TRUE(vasthouder.Gevraagd().empty());
}

} // namespace
