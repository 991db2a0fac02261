#include "io/conversion/Edition.h"

#include "io/common/RegularFile.h"
#include "io/settings/mWinApi.h"
#include "rules/paths/ProgramFolder.h"

namespace Comparison {

Classification LoadEdition(const QString& folder) {
    const std::string map = FileSystemName(folder);
    if (!IsRegularFile(folder + "/VEM.ini")) {
        Classification c;
        c.loadError = "In de map " + ShownPath(folder) + " staat geen VEM.ini.";
        return c;
    }
    auto waarde = [&](const char* section, const char* key) {
        return mWinApi::ReadIniString(map, "VEM.ini", section, key, "LEEG");
    };
    // Paths are joined as plain text with no separator added here, so any slash between the parts
    // must come from the parts themselves.
    const QString programma = folder + PathFromSettings(waarde("PADEN", "PADProgBestanden"));
    auto pad = [&](const char* key) {
        return programma + PathFromSettings(waarde("BESTANDEN", key));
    };
    // Filled by position: the order must stay that of the members of SourceFiles.
    const SourceFiles bestanden{pad("FileNiveauSubniveauApplicatie"), pad("FileNiveauApplicatie"),
                                pad("FileSubNiveauApplicatie"),       pad("FileSectorApplicatie"),
                                pad("FileSubSectorApplicatie"),       pad("FileRubrieksGroepApplicatie"),
                                pad("FileRubriekApplicatie"),         pad("FileOpleidingenApplicatie")};
    return LoadClassification(bestanden, waarde("ZOEKSCHERM", "ZSTopnodeOmschrijving"));
}

} // namespace Comparison
