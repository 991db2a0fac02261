#include "shell/MFormMainActies_Frame.h"

#include "opening/frmOpeningsScherm.h"
#include "rules/startup/CFiles.h"
#include "rules/startup/MFormMainActies_Start.h"
#include "shell/MDIVEM.h"

#include <QAction>

namespace MFormMainActies {

namespace {

constexpr int kEntryAfkortingen = 15;
constexpr int kEntryHelp = 16;

} // namespace

void BlokkeerOntbrekendeDocumenten(const CFiles& files, MDIVEM& main) {
    for (int32_t i = 1; i <= files.Count(); ++i) {
        if (files.aanwezig(i))
            continue;
        frmOpeningsScherm& scherm = main.Openingsscherm();
        if (const int k = OpeningsschermItem(i); k >= 0)
            scherm.SetItemEnabled(k, false);
        else if (i == kEntryAfkortingen)
            main.mnuAfkortingen->setEnabled(false);
        else if (i == kEntryHelp)
            main.mnuHelp->setEnabled(false);
    }
}

} // namespace MFormMainActies
