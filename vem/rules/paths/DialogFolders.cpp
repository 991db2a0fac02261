#include "rules/paths/DialogFolders.h"

#include <QFileInfo>

namespace DialogFolders {

namespace {

constexpr const char* kCodedSuffix = "-gecodeerd";

} // namespace

QString StoreKey(Kind kind) {
    switch (kind) {
    case Kind::Export:
        return QStringLiteral("Mappen/Export");
    case Kind::Answers:
        return QStringLiteral("Mappen/Antwoorden");
    case Kind::CodingResult:
        return QStringLiteral("Mappen/Codeerresultaat");
    case Kind::OtherEdition:
        return QStringLiteral("Mappen/AndereEditie");
    case Kind::ComparisonResult:
        break;
    }
    return QStringLiteral("Mappen/Vergelijking");
}

QString StartFolder(Kind kind, const Candidates& candidates) {
    if (!candidates.lastUsed.isEmpty() && candidates.lastUsedIsFolder)
        return candidates.lastUsed;
    if (kind == Kind::OtherEdition)
        return QFileInfo(candidates.programFolder).absolutePath();
    return candidates.userDocuments;
}

QString ResultName(const QString& source, const QString& savedResult) {
    if (!savedResult.isEmpty())
        return QFileInfo(savedResult).fileName();
    if (source.isEmpty())
        return QStringLiteral("resultaat.csv");
    const QString base = QFileInfo(source).completeBaseName();
    return (base.endsWith(QLatin1String(kCodedSuffix)) ? base : base + kCodedSuffix) + ".csv";
}

} // namespace DialogFolders
