/*
 * Pins the slot table's behaviour: the defaults of an untouched slot, the count of calls, the
 * flipping of the flag and the error for a bad index.
 */
#include "rules/startup/CFiles.h"

#include <gtest/gtest.h>
#include <vemkern/VemError.h>
#include <vemkern/testing/Raised.h>

namespace {

TEST(CFiles, SlotsCountAndFlags) {
    CFiles files;
    EXPECT_EQ(files.Count(), 0);
    EXPECT_EQ(files.FileNaam(30), "");
    EXPECT_FALSE(files.aanwezig(30)) << "a slot never added";

    files.Add("\\Programma\\niveau.txt", true, 21);
    files.Add("\\Programma\\sector.txt", true, 21);
    EXPECT_EQ(files.Count(), 2) << "every call counts, also on a filled slot";
    EXPECT_EQ(files.FileNaam(21), "\\Programma\\sector.txt");

    // Passing the current flag stores its opposite: true becomes false here, and the second call
    // turns it back.
    files.ChangeAanwezig(files.aanwezig(21), 21);
    EXPECT_FALSE(files.aanwezig(21));
    files.ChangeAanwezig(files.aanwezig(21), 21);
    EXPECT_TRUE(files.aanwezig(21));
}

TEST(CFiles, AnIndexOutsideTheTableRaises) {
    CFiles files;
    for (int32_t index : {0, 31, -1}) {
        const vemkern::VemError e =
            vemkern::Raised([&] { files.Add("x", true, index); }, "index " + std::to_string(index));
        EXPECT_EQ(e.Number(), vemkern::kErrOutOfRange);
        EXPECT_NE(e.Description().find(std::to_string(index)), std::string::npos);
    }
    // Three failed calls count nothing, because Add finds the slot before it raises the count.
    EXPECT_EQ(files.Count(), 0);
}

} // namespace
