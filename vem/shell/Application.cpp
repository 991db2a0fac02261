#include "shell/Application.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "ProgramInfo.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcStart, "vem.start", QtWarningMsg)

namespace Application {

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(QLatin1String(ProgramInfo::kAppId)),
                     QSize(size, size));
    return icon;
}

void Prepare(QApplication& app) {
#ifdef __GLIBC__
    // The large passes (sort keys, export pieces) take and give back blocks of megabytes on
    // several threads; given back to the system at once they do not stay resident, which
    // the allocator's own adjustment of this threshold would otherwise let them do.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    QCoreApplication::setApplicationName(QLatin1String(ProgramInfo::kExecutable));
    QCoreApplication::setApplicationVersion(QLatin1String(ProgramInfo::kVersion));
    QGuiApplication::setDesktopFileName(QLatin1String(ProgramInfo::kAppId));
    QApplication::setWindowIcon(ProgramIcon());
    InstallQtTranslation(app, QtTranslationsFolder());
}

bool InstallQtTranslation(QCoreApplication& app, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_nl"), folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

QString QtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

} // namespace Application
