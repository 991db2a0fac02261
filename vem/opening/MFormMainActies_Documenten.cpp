#include "opening/MFormMainActies_Documenten.h"

#include "rules/errors/MErrorHandler.h"
#include "rules/platform/Platform.h"
#include "rules/paths/ProgramFolder.h"
#include "io/common/RegularFile.h"
#include "rules/text/Text.h"

#include <QFile>
#include <QFileInfo>

namespace MFormMainActies {

bool BestandBestaat(const QString& path) {
    return IsRegularFile(path);
}

void MeldBestandNietGevonden(const QString& path) {
    ShowMessage("Het bestand " + ShownPath(path) + " is niet gevonden.", MsgButtons::Ok, MsgIcon::Critical);
}

namespace {

void ReportCannotOpen(const QString& path) {
    WithQuietTrap("the message is all a failed hand-over tells; nothing of it reaches the caller", [&] {
        ShowMessage("Het bestand " + ShownPath(path) + " kan niet worden geopend.", MsgButtons::Ok,
                    MsgIcon::Critical);
    });
}

// Only a document goes to the desktop: a program (any execute bit), a folder, a device or
// a pipe would be run or read by whatever the desktop picks for it.
bool IsDocument(const QString& path) {
    constexpr QFile::Permissions kExecute = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    return IsRegularFile(path) && !(QFileInfo(path).permissions() & kExecute);
}

} // namespace

int OpenBestand(const QString& path, const std::string&) {
    int geopend = 0;
    WithQuietTrap("a document the desktop cannot take is reported by its own message", [&] {
        if (!IsDocument(path)) {
            ReportCannotOpen(path);
            return;
        }
        Platform().OpenDocument(path, [path] { ReportCannotOpen(path); });
        geopend = 1;
    });
    return geopend;
}

void OpenOfMeldBestand(const QString& path, const std::string& caption) {
    if (BestandBestaat(path))
        OpenBestand(path, caption);
    else
        MeldBestandNietGevonden(path);
}

} // namespace MFormMainActies
