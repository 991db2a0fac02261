#pragma once

#include "rules/classification/Classification.h"
#include "rules/conversion/ConversionTables.h"
#include "rules/lookup/JsonRecords.h"
#include "rules/lookup/WindowOrder.h"
#include "rules/search/SearchRules.h"
#include "service/AnswerCache.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// One loaded edition of the classification, as the service answers from it: read-only once
// made, so that any number of requests read it at once and a request keeps the edition it
// began on while a newer one takes its place.
namespace Dienst {

// A program folder that does not load: why, in Dutch, for the log.
class LoadFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Edition {
public:
    Classification classification;
    Conversion::Tables tables;
    LevelChoice levels;         // the level list as the search window fills it, nothing selected
    std::string name;           // the edition as the opening screen names it ("Editie 2026/27"), UTF-8
    std::string loadedAt;       // UTC, ISO 8601
    int64_t educationBytes = 0; // the size of the education file

    // The educations (0-based) of an education number, in synonym-list order.
    std::vector<int32_t> EducationsOf(std::string_view number) const;
    // The JSON fields of every education, every code decoded at load.
    const JsonRecords::EducationWriter& Fields() const { return *mFields; }
    // The answers to the most asked suggestions of this edition.
    const AnswerCache& Suggestions() const { return mSuggestions; }
    // The window's order over every education (made at load).
    const Lookup::WindowOrder& Order() const { return *mOrder; }
    // Which educations (0-based) the selected levels admit; kept for the most asked selections.
    std::shared_ptr<const std::vector<uint8_t>> Admitted(const LevelChoice& choice) const;

    // Finishes the edition after its parts are set: the number index, the decoded codes,
    // the window order and the matching index.
    void Prepare();

private:
    std::vector<int32_t> mByNumber; // every education, by number, then in synonym-list order
    std::optional<Lookup::WindowOrder> mOrder;
    std::optional<JsonRecords::EducationWriter> mFields;
    AnswerCache mSuggestions{8 << 20};
    mutable std::mutex mAdmittedLock;
    mutable std::map<std::vector<bool>, std::shared_ptr<const std::vector<uint8_t>>> mAdmitted;
};

// Loads the program folder (ProgramFolder()) with its settings, data files, conversion
// tables and matching index. notice: what the load tells of files that loaded, but not
// quite as written. Throws LoadFailure.
std::shared_ptr<const Edition> LoadEdition(const std::function<void(const std::string&)>& notice);

// What tells that the program folder changed: the sizes and times of VEM.ini and the data
// files it names. Empty when VEM.ini cannot be read.
std::string FolderFingerprint();

} // namespace Dienst
