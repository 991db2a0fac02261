#pragma once

#include <optional>
#include <string_view>

// What has become of an answer to be coded: the one status the engine's decision, the
// coding window, vem-zoek and the result files share, with its one text.
namespace Coding {

enum class LineStatus {
    Open,        // not coded yet
    Automatisch, // the engine's best, clearly ahead at the threshold
    Gekozen,     // chosen by a person
    Controleren, // the engine's best, to be checked
    Geen,        // no education: the engine found none, or a person said so
};
// As the table and the files write it: "", "automatisch", "gekozen", "controleren", "geen".
std::string_view StatusText(LineStatus status);
// The status a file names, in any letter case and with blanks around it; Open for an empty
// text, nothing for one that names no status.
std::optional<LineStatus> StatusOfText(std::string_view text);

} // namespace Coding
