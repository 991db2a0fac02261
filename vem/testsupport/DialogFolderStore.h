#pragma once

#include "io/common/UserStore.h"
#include "rules/paths/DialogFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

// For a test of where the file dialogs open: the user's documents folder is a folder of
// the test's own (through user-dirs.dirs in the test's configuration folder), and no
// dialog folder is remembered, from the start and again at the end.
class DialogFolderStore {
public:
    DialogFolderStore() {
        Forget();
        QFile dirs(UserDirs());
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(mDocuments.path()) + "\"\n");
    }
    ~DialogFolderStore() {
        QFile::remove(UserDirs());
        Forget();
    }
    DialogFolderStore(const DialogFolderStore&) = delete;
    DialogFolderStore& operator=(const DialogFolderStore&) = delete;

    QString Documents() const { return mDocuments.path(); }

private:
    static QString UserDirs() {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/user-dirs.dirs";
    }
    static void Forget() {
        for (const auto kind :
             {DialogFolders::Kind::Export, DialogFolders::Kind::Answers, DialogFolders::Kind::CodingResult,
              DialogFolders::Kind::OtherEdition, DialogFolders::Kind::ComparisonResult})
            UserStore().SetValue(DialogFolders::StoreKey(kind), QString());
    }

    QTemporaryDir mDocuments;
};
