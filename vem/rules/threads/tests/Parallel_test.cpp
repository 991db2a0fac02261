#include "rules/threads/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Piece i is its number; some pieces take longer, so that later ones are ready first.
void MakeNumber(std::size_t i, std::string& out) {
    if (i % 7 == 3)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    out = std::to_string(i) + ",";
}

std::string Numbers(std::size_t from, std::size_t to) {
    std::string all;
    for (std::size_t i = from; i < to; ++i)
        all += std::to_string(i) + ",";
    return all;
}

TEST(MakeInOrderTest, PiecesArriveWholeAndInOrderWhateverTheirCount) {
    for (std::size_t count : {0u, 1u, 2u, 17u, 1000u}) {
        std::string taken;
        std::vector<std::thread::id> takers;
        MakeInOrder(count, MakeNumber, [&](std::string_view piece) {
            taken += piece;
            takers.push_back(std::this_thread::get_id());
        });
        EXPECT_EQ(taken, Numbers(0, count)) << count << " pieces";
        for (std::thread::id taker : takers)
            ASSERT_EQ(taker, std::this_thread::get_id()) << "pieces are taken on the calling thread";
    }
}

// A taker slower than the workers: they wait for room (one piece each) and are let on one
// at a time as pieces are taken; none is left waiting and every piece arrives in order.
TEST(MakeInOrderTest, WorkersWaitingForRoomGoOnAsPiecesAreTaken) {
    for (std::size_t threads : {2u, 8u}) {
        std::string taken;
        MakeInOrder(
            400, MakeNumber,
            [&](std::string_view piece) {
                if (taken.size() % 5 == 0)
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                taken += piece;
            },
            threads, 1);
        EXPECT_EQ(taken, Numbers(0, 400)) << threads << " workers";
    }
}

// A failure is raised after the pieces before it, and nothing after it is taken.
TEST(MakeInOrderTest, AFailingPieceStopsTheOutputThere) {
    for (std::size_t failing : {0u, 1u, 500u, 999u}) {
        std::string taken;
        try {
            MakeInOrder(
                1000,
                [&](std::size_t i, std::string& out) {
                    if (i == failing)
                        throw std::runtime_error("piece " + std::to_string(i) + " cannot be made");
                    MakeNumber(i, out);
                },
                [&](std::string_view piece) { taken += piece; });
            ADD_FAILURE() << "no failure raised";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "piece " + std::to_string(failing) + " cannot be made");
        }
        EXPECT_EQ(taken, Numbers(0, failing));
    }
}

// The taker failing (a full disk) ends the work: no piece is made long after, and the
// call returns only when no worker runs any more.
TEST(MakeInOrderTest, AFailingTakerStopsTheWorkers) {
    std::atomic<std::size_t> made = 0;
    std::atomic<bool> returned = false;
    std::atomic<bool> madeAfterReturn = false;
    EXPECT_THROW(MakeInOrder(
                     100000,
                     [&](std::size_t i, std::string& out) {
                         if (returned)
                             madeAfterReturn = true;
                         ++made;
                         MakeNumber(i, out);
                     },
                     [&](std::string_view piece) {
                         if (piece == "10,")
                             throw std::runtime_error("disk full");
                     }),
                 std::runtime_error);
    returned = true;
    EXPECT_LT(made.load(), 100u) << "only the pieces waiting ahead of the failure were made";
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(madeAfterReturn.load());
}

} // namespace
