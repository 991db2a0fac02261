#include "rules/errors/FailureTexts.h"

#include <QString>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// The fixed English forms of the library and the file layer, each told by its cause; the
// blocks the error reporter adds stay out, and a text that is Dutch already stays as it is.
TEST(FailureTexts, EachFormIsToldInDutchByItsCause) {
    const struct {
        int32_t number;
        const char* description;
        const char* dutch;
    } cases[] = {
        {7, "Out of memory", "Onvoldoende geheugen om dit uit te voeren."},
        {75, "Cannot create: /media/cd/a.csv (Read-only file system)",
         "Het bestand /media/cd/a.csv kan niet worden gemaakt: alleen-lezen bestandssysteem."},
        {75, "Cannot write: /tmp/a (b).csv (No space left on device)",
         "Het bestand /tmp/a (b).csv kan niet worden geschreven: de schijf is vol."},
        {2, "Failed to open file: /p/opleidingen.txt (not a regular file)",
         "Het bestand /p/opleidingen.txt is geen gewoon bestand."},
        {13, "Failed to open file: /p/sector.txt (Permission denied)",
         "Het bestand /p/sector.txt kan niet worden geopend: geen toegang."},
        {5, "Failed to read file: /p/rubriek.txt",
         "Het bestand /p/rubriek.txt kan niet worden gelezen: een lees- of "
         "schrijffout van het apparaat."},
        {1001, "No seperator in file: /p/niveau.txt",
         "Het bestand /p/niveau.txt heeft een regel zonder scheidingsteken."},
        {13, "Type mismatch: subsector code 'x' is not a number in file: /p/subsector.txt",
         "De subsectorcode 'x' is geen getal (in het bestand /p/subsector.txt)."},
        {1001,
         "No seperator in file: /p/sector.txt\r\nVEMAPP.frmZoeken..BepalenTreeEnListInfo \r\n\tEr is een "
         "fout "
         "opgetreden bij het samenstellen van de treeview of de listview.",
         "Het bestand /p/sector.txt heeft een regel zonder scheidingsteken."},
        {0, "In de map /p staat geen VEM.ini.", "In de map /p staat geen VEM.ini."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(FailureTexts::Dutch(c.number, QString::fromUtf8(c.description)).toStdString(), c.dutch);
    }
    // A number without a Dutch reason: its number and the system's own words for it.
    EXPECT_EQ(FailureTexts::Dutch(9999, "Failed to read file: /p/x").toStdString(),
              "Het bestand /p/x kan niet worden gelezen: systeemfout 9999 (" +
                  std::string(std::strerror(9999)) + ").");
}

TEST(FailureTexts, ReasonsInDutch) {
    EXPECT_EQ(FailureTexts::SystemReason(EROFS).toStdString(), "alleen-lezen bestandssysteem");
    EXPECT_EQ(FailureTexts::ReasonInDutch("Is a directory").toStdString(), "het is een map");
    EXPECT_EQ(FailureTexts::ReasonInDutch("something else").toStdString(), "something else");
}

} // namespace
