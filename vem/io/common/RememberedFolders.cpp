#include "io/common/RememberedFolders.h"

#include "io/common/UserStore.h"
#include "rules/paths/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString UserDocuments() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

QString StartFolderFor(DialogFolders::Kind kind) {
    const QString lastUsed = UserStore().Value(DialogFolders::StoreKey(kind)).toString();
    return DialogFolders::StartFolder(kind, {lastUsed, !lastUsed.isEmpty() && QFileInfo(lastUsed).isDir(),
                                             UserDocuments(), ProgramFolder()});
}

void RememberFolderOf(DialogFolders::Kind kind, const QString& chosen) {
    const QFileInfo info(chosen);
    const QString folder =
        kind == DialogFolders::Kind::OtherEdition ? info.absoluteFilePath() : info.absolutePath();
    UserStore().SetValue(DialogFolders::StoreKey(kind), folder);
}
