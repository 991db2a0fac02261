#include "opening/DocumentCommands.h"

#include "io/settings/CReadIniFile.h"
#include "opening/MFormMainActies_Documenten.h"
#include "rules/errors/MErrorHandler.h"
#include "rules/paths/ProgramFolder.h"

namespace DocumentCommands {

namespace {

// Opens the document of the file key under the documents folder, or reports it missing.
void OpenDocument(const ErrorRow& row, const CReadIniFile& ini, CReadIniFile::KeyIndex fileKey) {
    WithErrorTrap(row, [&] {
        MFormMainActies::OpenOfMeldBestand(ProgramPath(ini.PADTekstBestanden(), ini.Value(fileKey)), "");
    });
}

} // namespace

void Abbreviations(const CReadIniFile& ini) {
    OpenDocument(ErrorRows::mnuAfkortingen_Click, ini, CReadIniFile::kFileAfkortingen);
}

void Help(const CReadIniFile& ini) {
    OpenDocument(ErrorRows::mnuHelp_Click, ini, CReadIniFile::kFileHelp);
}

} // namespace DocumentCommands
