#pragma once

#include "io/common/UserStore.h"
#include "testsupport/TempProgramFolder.h"
#include "ui/Globals.h"

#include <QSettings>

// As at a fresh start of the program on the sample classification: the global flags
// false, no stored start-up choice, and folder a copy of the sample program folder.
inline void FreshStart(const TempProgramFolder& folder) {
    gbAfsluiten = gbOpeningsschermTonen = gbZoekvensterViaMenu = false;
    QSettings(UserStore::FilePath(), QSettings::IniFormat).clear();
    folder.CopyFrom(QStringLiteral(VEM_SAMPLE_DIR));
}
