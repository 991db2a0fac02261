#include "io/common/UserStore.h"

#include <QFileInfo>
#include <QStandardPaths>

QString UserStore::FilePath() {
    // The user's configuration folder as QSettings finds it (a relative one from the
    // working folder).
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QFileInfo(folder + "/VEM/VEM.conf").absoluteFilePath();
}
