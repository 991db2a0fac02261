#include "common/MFormMainActies.h"

#include "common/ProgramFolder.h"
#include "common/Text.h"

#include <QFileInfo>

namespace MFormMainActies {

bool BestandAanwezig(const std::string& relativePath) {
    return QFileInfo(ToQt(ProgramPath(relativePath))).isFile();
}

void BlokkeerOntbrekendeDocumenten(const CFiles&, MDIVEM&) {}

} // namespace MFormMainActies
