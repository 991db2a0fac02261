/*
 * Checks that files exist under the program folder and, at start-up, disables whatever would open
 * an absent document: a table turns the 1-based entry of a required file into an opening-screen
 * item, and two entries without an item have a menu command instead.
 */
#include "common/MFormMainActies.h"

#include "common/ProgramFolder.h"
#include "common/RegularFile.h"
#include "common/Text.h"
#include "opening/frmOpeningsScherm.h"
#include "shell/CFiles.h"
#include "shell/MDIVEM.h"

#include <QAction>
#include <QFileInfo>
#include <array>

namespace MFormMainActies {

namespace {

// The opening-screen item of required files 1 to 20; the rest open no item.
constexpr std::array<int, 20> kItemOfEntry = {1, 0, 17, 11, 13, 12, 3,  4, 5,  6,
                                              7, 8, -1, -1, -1, -1, 10, 9, 14, 2};
constexpr int kEntryAfkortingen = 15;
constexpr int kEntryHelp = 16;

} // namespace

bool BestandAanwezig(const std::string& relativePath) {
    return IsRegularFile(ProgramPath(relativePath));
}

int OpeningsschermItem(int entry) {
    if (entry < 1 || entry > static_cast<int>(kItemOfEntry.size()))
        return -1;
    return kItemOfEntry[static_cast<size_t>(entry - 1)];
}

void BlokkeerOntbrekendeDocumenten(const CFiles& files, MDIVEM& main) {
    for (int32_t i = 1; i <= files.Count(); ++i) {
        if (files.aanwezig(i))
            continue;
        frmOpeningsScherm& scherm = main.Openingsscherm();
        // Entry 2 maps to item 0, so the test is >= 0 and not a plain truth test; entries 15 and
        // 16 give -1 and reach the menu branches.
        if (const int k = OpeningsschermItem(i); k >= 0)
            scherm.SetItemEnabled(k, false);
        else if (i == kEntryAfkortingen)
            main.mnuAfkortingen->setEnabled(false);
        else if (i == kEntryHelp)
            main.mnuHelp->setEnabled(false);
    }
}

} // namespace MFormMainActies
