#include "io/common/UserStore.h"

#include <QDir>
#include <QStandardPaths>

QString UserStore::FilePath() {
    // The user's roaming application data folder (%APPDATA%), which follows the user from
    // desktop to desktop; never the program folder, which users may not write.
    QString folder = qEnvironmentVariable("APPDATA");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir::cleanPath(folder + "/VEM/VEM.ini");
}
