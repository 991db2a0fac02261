#include "service/Edition.h"

#include "io/conversion/LoadConversionTables.h"
#include "io/search/LoadClassification.h"
#include "io/settings/CReadIniFile.h"
#include "io/startup/FilePresence.h"
#include "rules/export/ExportEncoding.h"
#include "rules/matching/Matcher.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/startup/CFiles.h"
#include "rules/startup/StartupCheck.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <numeric>

namespace Dienst {

namespace {

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// Documents are no concern of the service: only missing data files stop the load.
void CheckDataFiles(const CReadIniFile& ini) {
    if (const auto unusable = StartupCheck::UnusableSettingsMessage(ini))
        throw LoadFailure(Utf8(unusable->text));
    CFiles files;
    StartupCheck::AddRequiredFiles(files, ini);
    StartupCheck::MissingFiles missing = StartupCheck::CheckRequiredFiles(files, ini);
    missing.documents.clear();
    if (const auto message = StartupCheck::ComposeMessage(missing, StartupCheck::MessageTexts::From(ini)))
        throw LoadFailure(Utf8(message->text));
}

LevelChoice LevelList(const CReadIniFile& ini, const Classification& c) {
    LevelChoice choice{{ini.LBoxNiveau0()}, {false}};
    for (const std::string& line : c.levelLines) {
        choice.entries.push_back(line);
        choice.geselecteerd.push_back(false);
    }
    return choice;
}

} // namespace

std::vector<int32_t> Edition::EducationsOf(std::string_view number) const {
    const auto numberOf = [this](int32_t i) {
        return classification.moSynoniemList.View(i + 1, vemkern::CSynoniemList::Field::Opleidingsnummer);
    };
    const auto first = std::lower_bound(mByNumber.begin(), mByNumber.end(), number,
                                        [&](int32_t i, std::string_view n) { return numberOf(i) < n; });
    const auto last = std::upper_bound(first, mByNumber.end(), number,
                                       [&](std::string_view n, int32_t i) { return n < numberOf(i); });
    return {first, last};
}

std::shared_ptr<const std::vector<uint8_t>> Edition::Admitted(const LevelChoice& choice) const {
    constexpr size_t kKept = 16; // a megabyte each at a million educations
    {
        std::lock_guard lock(mAdmittedLock);
        if (const auto kept = mAdmitted.find(choice.geselecteerd); kept != mAdmitted.end())
            return kept->second;
    }
    auto admitted = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(classification.Count()), 0);
    for (const int32_t i : FillList(classification, NodeRule{NodeRule::Kind::Root, {}, {}}, choice, {}))
        (*admitted)[static_cast<size_t>(i)] = 1;
    std::lock_guard lock(mAdmittedLock);
    if (mAdmitted.size() < kKept)
        mAdmitted.emplace(choice.geselecteerd, admitted);
    return admitted;
}

void Edition::Prepare() {
    const auto& list = classification.moSynoniemList;
    mByNumber.resize(static_cast<size_t>(classification.Count()));
    std::iota(mByNumber.begin(), mByNumber.end(), 0);
    std::stable_sort(mByNumber.begin(), mByNumber.end(), [&list](int32_t a, int32_t b) {
        return list.View(a + 1, vemkern::CSynoniemList::Field::Opleidingsnummer) <
               list.View(b + 1, vemkern::CSynoniemList::Field::Opleidingsnummer);
    });
    mFields.emplace(classification);
    mFields->DecodeAll();
    mOrder.emplace(classification);
    Matching::IndexOf(classification);
}

std::shared_ptr<const Edition> LoadEdition(const std::function<void(const std::string&)>& notice) {
    const CReadIniFile ini;
    CheckDataFiles(ini);
    auto edition = std::make_shared<Edition>();
    edition->classification = LoadClassification(ini);
    for (const QString& message : edition->classification.loadNotices)
        notice(Utf8(message));
    if (edition->classification.loadError)
        throw LoadFailure(Utf8(*edition->classification.loadError));
    Conversion::LoadedTables tables = Conversion::LoadTables(ini);
    for (const QString& message : tables.meldingen)
        notice(Utf8(message));
    edition->tables = std::move(tables.tabellen);
    edition->levels = LevelList(ini, edition->classification);
    edition->name = ExportEncoding::Cp1252ToUtf8(ini.OSOnderschrift());
    edition->loadedAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    edition->educationBytes = QFileInfo(SourceFilesOf(ini).opleidingen).size();
    edition->Prepare();
    return edition;
}

std::string FolderFingerprint() {
    const CReadIniFile ini;
    const QFileInfo settings(ProgramFolder() + "/VEM.ini");
    if (!settings.exists())
        return {};
    std::string fingerprint;
    const SourceFiles files = SourceFilesOf(ini);
    for (const QString* path : {&files.niveauSubniveau, &files.niveau, &files.subniveau, &files.sector,
                                &files.subsector, &files.rubrieksgroep, &files.rubriek, &files.opleidingen}) {
        const QFileInfo file(*path);
        fingerprint +=
            std::to_string(file.size()) + ":" + std::to_string(file.lastModified().toMSecsSinceEpoch()) + ";";
    }
    return fingerprint + std::to_string(settings.size()) + ":" +
           std::to_string(settings.lastModified().toMSecsSinceEpoch());
}

} // namespace Dienst
