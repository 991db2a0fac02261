#pragma once

#include "rules/search/Classification.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

class SettingsTexts;

// The data files the search window loads, as full native paths.
struct SourceFiles {
    QString niveauSubniveau; // the lines of the level list
    QString niveau;
    QString subniveau;
    QString sector;
    QString subsector;
    QString rubrieksgroep;
    QString rubriek;
    QString opleidingen;
};
SourceFiles SourceFilesOf(const SettingsTexts& ini);

// Told while the education file is read, every few thousand educations: the file and the
// number of educations read so far.
using LoadProgress = std::function<void(const QString& pad, int32_t gelezen)>;
inline constexpr int32_t kVoortgangPer = 8192;

// Loads the classification; a failure is kept in laadFout, never thrown.
Classification LoadClassification(const SourceFiles& bestanden, const std::string& sTopnodeOmschrijving,
                                const LoadProgress& voortgang = {});
Classification LoadClassification(const SettingsTexts& ini, const LoadProgress& voortgang = {});
