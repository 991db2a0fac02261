#include "ui/Twips.h"

#include <gtest/gtest.h>

namespace {

TEST(Twips, OneInchIs1440TwipsAtTheScreensDpi) {
    // The offscreen screen of the tests has 96 logical dots per inch.
    EXPECT_EQ(TwipsToPixelsX(1440), 96);
    EXPECT_EQ(TwipsToPixelsY(8500), 567);
    EXPECT_DOUBLE_EQ(PixelsToTwipsX(96), 1440);
    EXPECT_EQ(TwipsToPixels(TwipsRect{60, 630, 9480, 5805}), QRect(4, 42, 632, 387));
}

} // namespace
