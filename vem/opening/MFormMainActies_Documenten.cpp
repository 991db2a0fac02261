#include "opening/MFormMainActies_Documenten.h"

#include "io/common/RegularFile.h"
#include "rules/errors/MErrorHandler.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/platform/Platform.h"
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

void ReportCannotOpen(const QString& path, const DocumentRefusal& refusal = {}) {
    WithQuietTrap("the message is all a failed hand-over tells; nothing of it reaches the caller",
                  [&] { ShowMessage(CannotShowText(path, refusal), MsgButtons::Ok, MsgIcon::Critical); });
}

// "dit soort bestand (.pdf)", or without a suffix "dit soort bestand".
QString KindOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    return suffix.isEmpty() ? QStringLiteral("dit soort bestand") : "dit soort bestand (." + suffix + ")";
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
        Platform().OpenDocument(path,
                                [path](const DocumentRefusal& refusal) { ReportCannotOpen(path, refusal); });
        geopend = 1;
    });
    return geopend;
}

QString CannotShowText(const QString& path, const DocumentRefusal& refusal) {
    const QString file = "Het bestand " + ShownPath(path);
    const QString said = refusal.detail.isEmpty() ? QString() : "\r\n(" + refusal.detail + ")";
    switch (refusal.cause) {
    case DocumentRefusal::Cause::NoViewer:
        return file + " kan niet worden getoond: er is geen programma ge\u00EFnstalleerd dat " +
               KindOf(path) + " opent.\r\nInstalleer er een en kies de opdracht opnieuw." + said;
    case DocumentRefusal::Cause::NoOpener:
        return file +
               " kan niet worden getoond: het programma dat documenten aan het bureaublad doorgeeft "
               "(xdg-open, uit het pakket xdg-utils) is niet ge\u00EFnstalleerd." +
               said;
    case DocumentRefusal::Cause::Failed:
        break;
    }
    return file + " kan niet worden geopend." + said;
}

void OpenOfMeldBestand(const QString& path, const std::string& caption) {
    if (BestandBestaat(path))
        OpenBestand(path, caption);
    else
        MeldBestandNietGevonden(path);
}

} // namespace MFormMainActies
