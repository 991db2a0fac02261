#include "ui/DesktopOpener.h"

#include "io/common/SystemShell.h"

#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

constexpr int kNoMethod = 3; // xdg-open: no application for the type was found

// The last line that holds anything, and what the opener wrote passed on to standard
// error, where it would have gone.
QString LastLine(const QByteArray& errors) {
    std::fwrite(errors.constData(), 1, size_t(errors.size()), stderr);
    const QStringList lines = QString::fromLocal8Bit(errors).split('\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.constLast().trimmed();
}

} // namespace

DesktopOpener::DesktopOpener(QString program, std::chrono::milliseconds handedOver)
    : mProgram(std::move(program))
    , mHandedOver(handedOver) {}

void DesktopOpener::Open(const QString& path, const QString& workingFolder, DocumentRefused refused) const {
    if (mProgram == QLatin1String(kSystemOpener)) {
        if (const std::optional<ShellOpening> opened = OpenWithSystemShell(path, workingFolder)) {
            using Cause = DocumentRefusal::Cause;
            if (*opened != ShellOpening::Opened)
                refused({*opened == ShellOpening::NoProgram ? Cause::NoViewer : Cause::Failed, {}});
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
    opener->setProcessChannelMode(QProcess::ForwardedOutputChannel);
    auto report = std::make_shared<DocumentRefused>(std::move(refused));
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(
        opener, &QProcess::finished, opener,
        [opener, report, started, handedOver = mHandedOver](int code, QProcess::ExitStatus status) {
            opener->deleteLater();
            const QString detail = LastLine(opener->readAllStandardError());
            if ((status == QProcess::NormalExit && code == 0) || started->elapsed() >= handedOver.count())
                return;
            using Cause = DocumentRefusal::Cause;
            (*report)({status == QProcess::NormalExit && code == kNoMethod ? Cause::NoViewer : Cause::Failed,
                       detail});
        });
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, report](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return; // the others end in finished()
                         opener->deleteLater();
                         (*report)({DocumentRefusal::Cause::NoOpener, {}});
                     });
    opener->start();
}
