#include "ui/DesktopOpener.h"

#include "io/common/SystemShell.h"

#include <QProcess>
#include <memory>
#include <optional>

DesktopOpener::DesktopOpener(QString program)
    : mProgram(std::move(program)) {}

void DesktopOpener::Open(const QString& path, const QString& workingFolder,
                         std::function<void()> refused) const {
    if (mProgram == kSystemOpener) {
        if (const std::optional<bool> opened = OpenWithSystemShell(path, workingFolder)) {
            if (!*opened)
                refused();
            return;
        }
    }
    // The process object lives until the opener ends (some openers end only with the
    // application they started); it has no parent, so closing the program never kills it.
    auto* opener = new QProcess;
    opener->setProgram(mProgram);
    opener->setArguments({path});
    opener->setWorkingDirectory(workingFolder);
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    auto report = std::make_shared<std::function<void()>>(std::move(refused));
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, report](int code, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status != QProcess::NormalExit || code != 0)
                             (*report)();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, report](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return; // the others end in finished()
                         opener->deleteLater();
                         (*report)();
                     });
    opener->start();
}
