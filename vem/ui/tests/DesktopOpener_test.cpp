/*
 * Tests DesktopOpener with real child processes: a script that writes down how it was called and
 * then ends in a chosen way, and a program that does not exist. Refusals arrive through the event
 * loop, so the tests keep it running while they wait, and then a little longer to see that the
 * count stays right.
 */
#include "ui/DesktopOpener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// An opener of the test's own: a shell script that notes its argument and working folder,
// then runs the given commands.
class FakeOpener {
public:
    explicit FakeOpener(const QString& body) {
        QFile script(Program());
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        // The note is written before the body runs, so even a script that kills itself leaves it.
        // It has no final newline, so it equals document, newline, folder exactly.
        script.write(
            ("#!/bin/sh\nprintf '%s\\n%s' \"$1\" \"$PWD\" > '" + Noted() + "'\n" + body + "\n").toUtf8());
        // Closing flushes the text to the file before anything runs it.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString Program() const { return mDir.filePath("opener"); }
    QString Noted() const { return mDir.filePath("noted"); }
    QString Folder() const { return mDir.path(); }

private:
    QTemporaryDir mDir;
};

TEST(DesktopOpener, ANonZeroStatusAFailedStartOrACrashIsARefusal) {
    const struct {
        const char* body;
        bool refused;
    } cases[] = {{"exit 0", false}, {"exit 3", true}, {"exit 4", true}, {"kill -9 $$", true}};
    for (const auto& c : cases) {
        FakeOpener fake(c.body);
        int refusals = 0;
        // The document need not exist, as the script only notes its name; the letters outside
        // ASCII show that the name arrives unharmed.
        const QString document = fake.Folder() + QString::fromUtf8("/\u0141\u00F3d\u017A \u03A9.pdf");
        DesktopOpener(fake.Program()).Open(document, fake.Folder(), [&] { ++refusals; });
        EXPECT_EQ(refusals, 0) << c.body << ": the window never waits for the opener";
        // A successful opener calls nothing back, so there the note is the only sign to wait for.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QFile::exists(fake.Noted()) && (!c.refused || refusals > 0); }, 5000))
            << c.body;
        // The shell creates the note before printf fills it, so this pause also lets the writing
        // finish.
        QTest::qWait(100); // room for a wrong or a second refusal
        QFile noted(fake.Noted());
        ASSERT_TRUE(noted.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(noted.readAll()), document + '\n' + fake.Folder()) << c.body;
        EXPECT_EQ(refusals, c.refused ? 1 : 0) << c.body;
    }
}

TEST(DesktopOpener, AnOpenerThatIsNotThereRefuses) {
    QTemporaryDir dir;
    int refusals = 0;
    DesktopOpener(dir.filePath("no-such-opener")).Open(dir.filePath("a.pdf"), dir.path(), [&] {
        ++refusals;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return refusals == 1; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(refusals, 1);
}

} // namespace
