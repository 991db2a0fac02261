#include "rules/errors/MErrorHandler.h"
#include "testsupport/RecordingPlatform.h"

#include <QLoggingCategory>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>
#include <vemkern/VemError.h>
#include <vemkern/testing/Raised.h>

namespace {

std::string Block(const ErrorRow& row) {
    return std::string("\r\nVEMAPP.") + row.moduleText + "." + row.procedureText + "\r\n\t" + row.message;
}

using vemkern::Raised;

TEST(RaiseError, AddsSourceAndMessageAndKeepsTheNumber) {
    const auto e = Raised([] {
        MErrorHandler::RaiseError(53, "Bestand niet gevonden", "MDIVEM.", "MDIForm_Load",
                                  "Er is een fout opgetreden tijdens het laden van het MDIForm.");
    });
    EXPECT_EQ(e.Number(), 53);
    EXPECT_EQ(e.Source(), "VEMAPP.MDIVEM..MDIForm_Load");
    EXPECT_EQ(e.Description(), "Bestand niet gevonden\r\nVEMAPP.MDIVEM..MDIForm_Load\r\n\t"
                               "Er is een fout opgetreden tijdens het laden van het MDIForm.");
}

TEST(RaiseError, EmptyMessageEndsTheDescriptionInTheSource) {
    const auto e = Raised([] { MErrorHandler::RaiseError(5, "D", "frmOpeningsScherm", "Form_Load ", ""); });
    EXPECT_EQ(e.Description(), "D\r\nVEMAPP.frmOpeningsScherm.Form_Load ");
}

TEST(RaiseError, NestedTrapsAddOneBlockPerLevelInnermostFirst) {
    bool cleanedUp = false;
    const auto e = Raised([&] {
        WithErrorTrap(
            ErrorRows::lstNiveau_MouseUp,
            [] {
                WithErrorTrap(ErrorRows::Selecteer, [] {
                    WithErrorTrap(ErrorRows::VullenListView, [] {
                        throw vemkern::VemError(1001, "CSynoniemFile.ReadRecord", "Geen scheidingsteken");
                    });
                });
            },
            [&] { cleanedUp = true; });
    });
    EXPECT_TRUE(cleanedUp);
    EXPECT_EQ(e.Number(), 1001);
    EXPECT_EQ(e.Source(), "VEMAPP.frmZoeken..lstNiveau_MouseUp");
    EXPECT_EQ(e.Description(), "Geen scheidingsteken" + Block(ErrorRows::VullenListView) +
                                   Block(ErrorRows::Selecteer) + Block(ErrorRows::lstNiveau_MouseUp));
}

TEST(RaiseError, FailuresWithoutANumberGetOne) {
    const auto plain =
        Raised([] { WithErrorTrap(ErrorRows::MDIForm_Load, [] { throw std::runtime_error("kapot"); }); });
    EXPECT_EQ(plain.Number(), MErrorHandler::kErrInternal);
    EXPECT_EQ(plain.Description(), "kapot" + Block(ErrorRows::MDIForm_Load));
    const auto memory =
        Raised([] { WithErrorTrap(ErrorRows::MDIForm_Load, [] { throw std::bad_alloc(); }); });
    EXPECT_EQ(memory.Number(), 7);
}

TEST(AtEventEdge, ShowsTheUnhandledErrorBoxAndGoesOn) {
    RecordingPlatform platform;
    MErrorHandler::AtEventEdge([] {
        WithErrorTrap(ErrorRows::mnuHelp_Click,
                      [] { throw vemkern::VemError(76, "x", "Pad niet gevonden"); });
    });
    // Reaching this line is the program going on.
    ASSERT_EQ(platform.messages.size(), 1u);
    const auto& box = platform.messages[0];
    EXPECT_EQ(box.title, "VEMAPP");
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_NE(box.text.find("76"), std::string::npos);
    EXPECT_NE(box.text.find("Pad niet gevonden" + Block(ErrorRows::mnuHelp_Click)), std::string::npos);

    MErrorHandler::AtEventEdge([] {});
    EXPECT_EQ(platform.messages.size(), 1u) << "a handler that succeeds shows nothing";
}

// The log lines of the quiet-trap category while a test runs, with the category on or off.
class QuietLog {
public:
    explicit QuietLog(bool on) {
        QLoggingCategory::setFilterRules(on ? "vem.quiet.debug=true" : "");
        gLines = &lines;
        mEarlier =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
                if (std::string_view(context.category) == "vem.quiet")
                    gLines->push_back(text.toStdString());
            });
    }
    ~QuietLog() {
        qInstallMessageHandler(mEarlier);
        QLoggingCategory::setFilterRules("");
        gLines = nullptr;
    }
    std::vector<std::string> lines;

private:
    static inline std::vector<std::string>* gLines = nullptr;
    QtMessageHandler mEarlier = nullptr;
};

// Whatever fails in a quiet trap ends there, the rest of its body undone: no box, nothing
// raised; the failure is logged with the trap's reason when the category is on.
TEST(WithQuietTrap, EndsEveryFailureWithoutAWordAndLogsItWithItsReason) {
    const std::vector<std::pair<std::function<void()>, std::string>> failures = {
        {[] { throw vemkern::VemError(53, "x", "Bestand niet gevonden"); }, "Fout 53 Bestand niet gevonden"},
        {[] { throw std::runtime_error("kapot"); }, "Fout 51 kapot"},
        {[] { throw std::bad_alloc(); }, "Fout 7 Out of memory"},
        {[] {
             WithErrorTrap(ErrorRows::VullenListView,
                           [] { throw vemkern::VemError(9, "x", "Buiten bereik"); });
         },
         "Fout 9 Buiten bereik" + Block(ErrorRows::VullenListView)},
    };
    RecordingPlatform platform;
    for (const bool on : {true, false}) {
        for (const auto& [failure, logged] : failures) {
            QuietLog log(on);
            bool after = false;
            WithQuietTrap("the test goes on", [&] {
                failure();
                after = true;
            });
            EXPECT_FALSE(after) << logged;
            EXPECT_EQ(log.lines, on ? std::vector<std::string>{"the test goes on | " + logged}
                                    : std::vector<std::string>{});
        }
    }
    EXPECT_TRUE(platform.messages.empty());
    QuietLog log(true);
    bool done = false;
    WithQuietTrap("nothing fails", [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(log.lines.empty());
}

} // namespace
