#pragma once

#include "rules/classification/Classification.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// What a load keeps. The search window keeps everything; a command that answers one
// question keeps what that question needs: the code lists alone (decoding), or only the
// educations whose record text (lower case; without accents when withoutAccents) holds
// every one of the pieces, with the tree's levels still marked from every education, and
// the first education whose sector is not a number kept too (a sector node fails on it).
struct LoadScope {
    bool codeBookOnly = false;
    std::vector<std::string> pieces;
    bool withoutAccents = false;
};

// Loads the classification; a failure is kept in loadError, never thrown.
Classification LoadClassification(const SourceFiles& bestanden, const std::string& sTopnodeOmschrijving,
                                  const LoadProgress& voortgang = {}, const LoadScope& scope = {});
Classification LoadClassification(const SettingsTexts& ini, const LoadProgress& voortgang = {},
                                  const LoadScope& scope = {});
