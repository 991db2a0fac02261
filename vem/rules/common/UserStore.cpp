#include "rules/common/UserStore.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>

namespace {

// True when nothing is at path yet, or a regular file (after following links).
bool AbsentOrRegularFile(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

} // namespace

QString UserStore::FilePath() {
    // The user's configuration folder as QSettings finds it (a relative one from the
    // working folder).
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QFileInfo(folder + "/VEM/VEM.conf").absoluteFilePath();
}

// The file alone is read: QSettings("VEM", "VEM") would also open the organisation's
// file beside the folder and the system's files, each of which could be a FIFO as well.
UserStore::UserStore() {
    const QString path = FilePath();
    if (AbsentOrRegularFile(path))
        mStore.emplace(path, QSettings::IniFormat);
}

QVariant UserStore::Value(const QString& key, const QVariant& defaultValue) const {
    return mStore ? mStore->value(key, defaultValue) : defaultValue;
}

bool UserStore::Contains(const QString& key) const {
    return mStore && mStore->contains(key);
}

void UserStore::SetValue(const QString& key, const QVariant& value) {
    if (mStore)
        mStore->setValue(key, value);
}
