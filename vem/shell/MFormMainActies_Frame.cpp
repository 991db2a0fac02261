#include "shell/MFormMainActies_Frame.h"

#include "opening/frmOpeningsScherm.h"
#include "rules/frame/MenuStates.h"
#include "rules/startup/CFiles.h"
#include "rules/startup/MFormMainActies_Start.h"
#include "shell/MDIVEM.h"

namespace MFormMainActies {

namespace {

constexpr int kEntryAfkortingen = 15;
constexpr int kEntryHelp = 16;

} // namespace

void BlokkeerOntbrekendeDocumenten(const CFiles& files, MDIVEM& main) {
    bool afkortingenOntbreken = false;
    bool helpOntbreekt = false;
    for (int32_t i = 1; i <= files.Count(); ++i) {
        if (files.aanwezig(i))
            continue;
        // The opening screen is created on first use, so a list without absences does not create
        // it here.
        frmOpeningsScherm& scherm = main.Openingsscherm();
        if (const int k = OpeningsschermItem(i); k >= 0)
            scherm.SetItemEnabled(k, false);
        else if (i == kEntryAfkortingen)
            afkortingenOntbreken = true;
        else if (i == kEntryHelp)
            helpOntbreekt = true;
    }
    main.OnMenuEvent(MenuEvent::DocumentsMissing(afkortingenOntbreken, helpOntbreekt));
}

} // namespace MFormMainActies
