#include "ui/DesktopOpener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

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

// What the opener's ending tells: nothing for success, and for a refusal its cause and the
// opener's last words on standard error. An opener that ends only after the hand-over time
// ran the chosen program itself: that program's ending is no refusal.
TEST(DesktopOpener, TheOpenersEndingTellsWhyADocumentIsNotShown) {
    using Cause = DocumentRefusal::Cause;
    const struct {
        const char* body;
        std::optional<Cause> refused;
        const char* detail;
    } cases[] = {
        {"exit 0", std::nullopt, ""},
        {"echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3", Cause::NoViewer,
         "xdg-open: no method available for opening '<doc>'"},
        {"echo 'x-terminal-emulator: not found' >&2; exit 4", Cause::Failed,
         "x-terminal-emulator: not found"},
        {"kill -9 $$", Cause::Failed, ""},
        {"sleep 0.6; exit 4", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        FakeOpener fake(c.body);
        std::vector<DocumentRefusal> refusals;
        const QString document = fake.Folder() + QString::fromUtf8("/\u0141\u00F3d\u017A \u03A9.pdf");
        DesktopOpener(fake.Program(), std::chrono::milliseconds(400))
            .Open(document, fake.Folder(), [&](const DocumentRefusal& r) { refusals.push_back(r); });
        EXPECT_TRUE(refusals.empty()) << "the window never waits for the opener";
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QFile::exists(fake.Noted()) && (!c.refused || !refusals.empty()); }, 5000));
        QTest::qWait(c.refused ? 100 : 900); // room for a wrong, a late or a second refusal
        QFile noted(fake.Noted());
        ASSERT_TRUE(noted.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(noted.readAll()), document + '\n' + fake.Folder());
        ASSERT_EQ(refusals.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(refusals[0].cause, *c.refused);
            EXPECT_EQ(refusals[0].detail, QString::fromUtf8(c.detail).replace("<doc>", document));
        }
    }
}

TEST(DesktopOpener, AnOpenerThatIsNotThereRefuses) {
    QTemporaryDir dir;
    std::vector<DocumentRefusal> refusals;
    DesktopOpener(dir.filePath("no-such-opener"))
        .Open(dir.filePath("a.pdf"), dir.path(), [&](const DocumentRefusal& r) { refusals.push_back(r); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return refusals.size() == 1; }, 5000));
    QTest::qWait(50);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].cause, DocumentRefusal::Cause::NoOpener);
}

} // namespace
