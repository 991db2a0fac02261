#include "opening/MFormMainActies_Documenten.h"

#include "rules/common/Platform.h"
#include "rules/common/Text.h"

#include <QFileInfo>

namespace MFormMainActies {

bool BestandBestaat(const std::string& path) {
    return !path.empty() && QFileInfo(ToQt(path)).isFile();
}

void MeldBestandNietGevonden(const std::string& path) {
    ShowMessage("Het bestand " + path + " is niet gevonden.", MsgButtons::Ok, MsgIcon::Critical);
}

int OpenBestand(const std::string& path, const std::string&) {
    try {
        if (Platform().OpenDocument(path))
            return 1;
        ShowMessage("Het bestand " + path + " kan niet worden geopend.", MsgButtons::Ok, MsgIcon::Critical);
    } catch (...) {
        // Nothing of a failed hand-over reaches the caller.
    }
    return 0;
}

void OpenOfMeldBestand(const std::string& path, const std::string& caption) {
    if (BestandBestaat(path))
        OpenBestand(path, caption);
    else
        MeldBestandNietGevonden(path);
}

} // namespace MFormMainActies
