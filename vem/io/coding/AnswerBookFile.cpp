#include "io/coding/AnswerBookFile.h"

#include "io/common/RegularFile.h"
#include "io/common/UserStore.h"
#include "io/export/ExportFile.h"
#include "rules/text/Text.h"

#include <vemkern/VemError.h>

namespace Coding {

namespace {

[[noreturn]] void CannotRead(const QString& path, const std::string& reason) {
    throw vemkern::VemError(vemkern::kErrInvalidArgument, "Coding.ReadBookFile",
                            "Het antwoordenboek " + FromQt(path) + " kan niet worden gelezen: " + reason);
}

} // namespace

std::optional<AnswerBook> ReadBookFile(const QString& path) {
    if (const std::optional<ReadProblem> problem = ProblemReading(path)) {
        if (problem->kind == ReadProblem::Kind::Missing)
            return std::nullopt;
        CannotRead(path, problem->kind == ReadProblem::Kind::Folder ? "het is een map" : problem->Reason());
    }
    const std::optional<RegularFileContent> content = ReadRegularFile(path, kMaxBookSize);
    if (!content)
        CannotRead(path, "het is groter dan 512 MiB of kan niet worden geopend");
    try {
        return ParseBook(
            std::string_view(content->bytes.constData(), static_cast<size_t>(content->bytes.size())));
    } catch (const vemkern::VemError& e) {
        CannotRead(path, e.Description());
    }
}

void WriteBookFile(const QString& path, const AnswerBook& book) {
    const std::string text = BookText(book);
    const ExportFile::Producer produce = [&](const ExportContent::Sink& sink) {
        sink(text);
    };
    // A file that appears or goes meanwhile is written the other way.
    for (int attempt = 0; attempt < 2; ++attempt)
        if (ExportFile::Exists(path) ? ExportFile::Overwrite(path, produce)
                                     : ExportFile::CreateNew(path, produce))
            return;
    throw vemkern::VemError(ExportFile::kErrPathFileAccess, "Coding.WriteBookFile",
                            "Het antwoordenboek " + FromQt(path) +
                                " kan niet worden geschreven: het bestand "
                                "verscheen of verdween tijdens het schrijven");
}

QString StoredBookPath() {
    return UserStore().Value(kBookKey).toString();
}

void StoreBookPath(const QString& path) {
    UserStore().SetValue(kBookKey, path);
}

} // namespace Coding
