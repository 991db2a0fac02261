#include "opening/MFormMainActies_Documenten.h"

#include "rules/common/Platform.h"
#include "rules/common/ProgramFolder.h"
#include "io/common/RegularFile.h"
#include "rules/common/Text.h"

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
    try {
        ShowMessage("Het bestand " + ShownPath(path) + " kan niet worden geopend.", MsgButtons::Ok,
                    MsgIcon::Critical);
    } catch (...) {
        // Nothing of a failed hand-over reaches the caller.
    }
}

// Only a document goes to the desktop: a program (any execute bit), a folder, a device or
// a pipe would be run or read by whatever the desktop picks for it.
bool IsDocument(const QString& path) {
    constexpr QFile::Permissions kExecute = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    return IsRegularFile(path) && !(QFileInfo(path).permissions() & kExecute);
}

} // namespace

int OpenBestand(const QString& path, const std::string&) {
    try {
        if (!IsDocument(path)) {
            ReportCannotOpen(path);
            return 0;
        }
        Platform().OpenDocument(path, [path] { ReportCannotOpen(path); });
        return 1;
    } catch (...) {
        // Nothing of a failed hand-over reaches the caller.
    }
    return 0;
}

void OpenOfMeldBestand(const QString& path, const std::string& caption) {
    if (BestandBestaat(path))
        OpenBestand(path, caption);
    else
        MeldBestandNietGevonden(path);
}

} // namespace MFormMainActies
