#pragma once

#include "rules/paths/DialogFolders.h"

#include <QString>

// The dialogs' folders as this user last used them (the per-user store, DialogFolders).

// The folder a dialog for files of this kind opens in.
QString StartFolderFor(DialogFolders::Kind kind);

// Keeps the folder of what the user chose in a dialog for this kind: the file's folder, or
// the folder itself for another edition.
void RememberFolderOf(DialogFolders::Kind kind, const QString& chosen);
