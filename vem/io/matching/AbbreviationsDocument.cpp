#include "io/matching/AbbreviationsDocument.h"

#include "io/common/RegularFile.h"
#include "rules/matching/TextWords.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/settings/SettingsTexts.h"

namespace Matching {

std::string AbbreviationsDocument(const SettingsTexts& ini) {
    constexpr int64_t kMaxSize = 1 << 20;
    const auto inhoud =
        ReadRegularFile(ProgramPath(ini.PADTekstBestanden(), ini.FileAfkortingen()), kMaxSize);
    if (!inhoud || inhoud->bytes.contains('\0'))
        return {};
    std::string_view tekst(inhoud->bytes.constData(), static_cast<size_t>(inhoud->bytes.size()));
    if (tekst.starts_with("\xEF\xBB\xBF"))
        tekst.remove_prefix(3);
    return TypedCp1252(tekst);
}

} // namespace Matching
