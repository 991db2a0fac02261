// One typed word of 64 KiB through vem-zoek's ranked look-ups: looked up exactly beside the
// other words, never a hang (the test's timeout guards that), the other words still found.

#include "cli/tests/RunVemZoek.h"

#include <gtest/gtest.h>

namespace {

QString FirstField(const QByteArray& uit, int regel, int veld) {
    const QStringList regels = QString::fromUtf8(uit).split('\n');
    return regel < regels.size() ? regels[regel].split('\t').value(veld) : QString();
}

TEST(VemZoekLongWord, CodeerAndGelijkenisLookAWordOf64KiBUpExactly) {
    const QByteArray woord(64 * 1024 - 1, 'q');
    const Outcome codeer =
        VemZoekOnSample({"--codeer", "-", "--max", "3"}, woord + "\nverpleegkunde " + woord + "\n");
    ASSERT_EQ(codeer.exitCode, 0) << codeer.fout.toStdString();
    EXPECT_EQ(FirstField(codeer.uit, 1, 2), "0"); // the long word alone matches nothing
    const Outcome alleen = VemZoekOnSample({"--codeer", "-", "--max", "3"}, "verpleegkunde\n");
    EXPECT_EQ(FirstField(codeer.uit, 2, 4), FirstField(alleen.uit, 1, 4)); // the same first education

    const Outcome gelijkenis =
        VemZoekOnSample({"--gelijkenis", QString::fromLatin1(woord), "verpleegkunde", "--formaat", "tsv"});
    ASSERT_EQ(gelijkenis.exitCode, 0) << gelijkenis.fout.toStdString();
    const Outcome zonder = VemZoekOnSample({"--gelijkenis", "verpleegkunde", "--formaat", "tsv"});
    EXPECT_EQ(FirstField(gelijkenis.uit, 1, 1), FirstField(zonder.uit, 1, 1));
    EXPECT_FALSE(FirstField(gelijkenis.uit, 1, 1).isEmpty());
}

} // namespace
