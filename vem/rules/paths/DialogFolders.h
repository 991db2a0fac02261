#pragma once

#include <QString>

// Where the file dialogs open and what "Opslaan als" suggests. Each kind of file keeps the
// folder last used for it, per user.
namespace DialogFolders {

enum class Kind {
    Export,           // the search window's saved and appended lists
    Answers,          // the answers the coding window opens
    CodingResult,     // the coding window's results
    OtherEdition,     // the program folder of the edition to compare with
    ComparisonResult, // the saved differences of two editions
};

// The key of the kind's folder in the per-user store ("Mappen/Export").
QString StoreKey(Kind kind);

// What a dialog could open in.
struct Candidates {
    QString lastUsed;              // the folder last used for the kind; empty when none
    bool lastUsedIsFolder = false; // whether it still is a folder
    QString userDocuments;         // the user's documents folder (or home when there is none)
    QString programFolder;
};

// The folder last used for the kind while it is still a folder; else the user's documents
// folder for the files the program writes and the answers it reads, and for another
// edition the folder that holds this program folder (editions stand side by side).
QString StartFolder(Kind kind, const Candidates& candidates);

// The name "Opslaan als" suggests for the result of coding `source`: the result saved
// before (its file name), else the source's base name with "-gecodeerd" added once (a
// reopened result already has it) and ".csv"; "resultaat.csv" without a source.
QString ResultName(const QString& source, const QString& savedResult);

} // namespace DialogFolders
