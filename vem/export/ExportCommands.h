#pragma once

#include "io/export/ExportFile.h"
#include "rules/export/ExportCommand.h"
#include "rules/export/ExportEncoding.h"
#include "rules/lists/ListRows.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

class CReadIniFile;

// Running the save and append commands.
namespace ExportCommands {

inline constexpr const char* kIngebouwdCoderingOnbekend =
    "De codering van het bestand is niet vast te stellen: het bevat alleen ASCII-tekens. "
    "De regels zijn toegevoegd in UTF-8.";

// What a command wrote: its records (the header line not counted) and the file.
struct Written {
    int64_t records = 0;
    QString path;
};

// Runs one command over the list as shown: the save dialog, the questions and the
// writing. A failure is reported through the error reporter (it raises). A new file is
// written in the encoding given; lines appended to a file keep that file's encoding. A list
// that found nothing is refused before the dialog (NoResultMessage). Nothing when nothing was
// written (cancelled, refused, answered No).
std::optional<Written> Run(Command command, const IListRows& rows, const CReadIniFile& ini,
                           ExportEncoding::Encoding codering = ExportEncoding::Encoding::Windows1252);

// The settings texts a command uses.
struct Texts {
    std::string saveFileName;    // MDISaveFileName: the name the dialog proposes
    std::string annuleerOpslaan; // AnnuleerOpslaan: shown when the dialog is cancelled
    // OptCoderingOnbekend: shown after UTF-8 lines were added to a file of ASCII text only
    std::string coderingOnbekend = kIngebouwdCoderingOnbekend;
};
std::optional<Written> Run(Command command, const IListRows& rows, const Texts& texts,
                           ExportEncoding::Encoding codering = ExportEncoding::Encoding::Windows1252);

// Writes a new file, or a new content for an existing one after the question
// (OverwriteQuestion) is answered Yes; false when the user keeps the existing file. A file
// that appears between the look and the writing is asked about in its turn, and one that
// goes after the Yes is made anew. A failure of the writing raises VemError.
bool CreateOrOverwrite(const QString& path, const ExportFile::Producer& produce);

// The question asked before an existing file is overwritten; the path as a message shows it.
// For a path through a link it names the file the link leads to, which is the one written.
QString OverwriteQuestion(const QString& path);
// The message for a list that shows no educations, only the row that says none were found.
QString NoResultMessage();
// The message for a file name that is neither .txt nor .csv.
QString UnknownExtensionMessage(const QString& path);
// The message for a path through a link the writer does not follow (ExportFile::DestinationOf).
QString RefusedLinkMessage(const QString& path, const QString& link);

} // namespace ExportCommands
