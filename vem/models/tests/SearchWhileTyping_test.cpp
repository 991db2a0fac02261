#include "models/SearchWhileTyping.h"

#include <QTest>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

namespace {

using Request = SearchWhileTyping::Request;
using Answer = SearchWhileTyping::Answer;

// A look-up that waits until the test lets it go, and tells what it was asked.
class Holder {
public:
    Answer LookUp(Request vraag) {
        std::unique_lock lock(mMutex);
        mGevraagd.push_back(*vraag.query.filterText);
        mWacht.wait(lock, [&] { return mVrij > 0; });
        --mVrij;
        Answer antwoord;
        antwoord.request = std::move(vraag);
        antwoord.succeeded = true;
        return antwoord;
    }
    void Release() {
        std::lock_guard lock(mMutex);
        ++mVrij;
        mWacht.notify_all();
    }
    std::vector<std::string> Asked() {
        std::lock_guard lock(mMutex);
        return mGevraagd;
    }

private:
    std::mutex mMutex;
    std::condition_variable mWacht;
    int mVrij = 0;
    std::vector<std::string> mGevraagd;
};

class TypingTest : public ::testing::Test {
protected:
    ~TypingTest() override { // a failed test leaves no look-up waiting
        for (int i = 0; i < 3; ++i)
            vasthouder.Release();
    }
    void Type(const std::string& tekst) {
        vraag.query.filterText = tekst;
        typen.Typed();
    }
    bool WaitFor(const std::function<bool()>& klaar) { return QTest::qWaitFor(klaar, 5000); }

    Holder vasthouder;
    Request vraag;
    std::vector<std::string> toegepast;
    SearchWhileTyping typen{[this](Request v) { return vasthouder.LookUp(std::move(v)); },
                            [this] { return vraag; },
                            [this](Answer a) {
                                toegepast.push_back(*a.request.query.filterText);
                            }};
};

TEST_F(TypingTest, OnlyAPauseStartsALookUpAndOnlyTheLastTextIsLookedUp) {
    Type("w");
    QTest::qWait(SearchWhileTyping::kPauzeMs / 2);
    Type("wi");
    QTest::qWait(SearchWhileTyping::kPauzeMs / 2);
    Type("wis");
    EXPECT_TRUE(vasthouder.Asked().empty()) << "no pause yet";
    ASSERT_TRUE(WaitFor([&] { return !vasthouder.Asked().empty(); }));
    vasthouder.Release();
    ASSERT_TRUE(WaitFor([&] { return !toegepast.empty(); }));
    EXPECT_EQ(vasthouder.Asked(), (std::vector<std::string>{"wis"}));
    EXPECT_EQ(toegepast, (std::vector<std::string>{"wis"}));
}

// Typing on while a look-up runs: no second one starts beside it, and when it ends only the
// text typed last is looked up; the first answer is not handed on.
TEST_F(TypingTest, OneLookUpAtATimeAndTheLastTextWins) {
    Type("wis");
    ASSERT_TRUE(WaitFor([&] { return typen.IsSearchRunning(); }));
    Type("wisk");
    QTest::qWait(SearchWhileTyping::kPauzeMs / 2);
    Type("wiskunde");
    QTest::qWait(SearchWhileTyping::kPauzeMs * 2); // the pause ends while the look-up runs
    EXPECT_EQ(vasthouder.Asked(), (std::vector<std::string>{"wis"}));
    vasthouder.Release();
    ASSERT_TRUE(WaitFor([&] { return vasthouder.Asked().size() == 2; }));
    EXPECT_EQ(vasthouder.Asked().back(), "wiskunde");
    vasthouder.Release();
    ASSERT_TRUE(WaitFor([&] { return !toegepast.empty(); }));
    QTest::qWait(10);
    EXPECT_EQ(toegepast, (std::vector<std::string>{"wiskunde"}));
    EXPECT_FALSE(typen.IsSearchRunning());
}

TEST_F(TypingTest, StopDropsThePause) {
    Type("wis");
    typen.Stop();
    QTest::qWait(SearchWhileTyping::kPauzeMs * 2);
    EXPECT_TRUE(vasthouder.Asked().empty());
}

} // namespace
