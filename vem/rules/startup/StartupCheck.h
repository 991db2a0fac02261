#pragma once

#include "rules/platform/Platform.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CFiles;
class SettingsTexts;

// The rules of the start-up check: which files the program needs, which of them are
// missing, what the user is told and whether the program goes on.
namespace StartupCheck {

inline constexpr int32_t kRequiredFiles = 26;

// Group D: the data files the program cannot work without (13, 14 and 21 to 26); the
// others are documents it can do without.
bool IsDataFile(int32_t index);

// Adds the 26 required files to files, in index order: folder value + file value, present.
void AddRequiredFiles(CFiles& files, const SettingsTexts& ini);

// The lines that name the missing files, in index order, by group.
struct MissingFiles {
    std::vector<QString> data;
    std::vector<QString> documents;
};
// How the list names missing required file `index` (path: its relative path). A file
// whose folder or file key is absent or empty is named by those keys and their section;
// else the relative path as the settings give it ("\Programma\sector.txt", read from the
// program folder), or, when that is not how it reads ("/data/x.txt", "Programma/x.txt"),
// the path that was tried, as the file manager shows it.
QString MissingFileLine(int32_t index, const std::string& path, const SettingsTexts& ini);

// The MSGBOXTEXT settings the two messages are made of.
struct MessageTexts {
    std::string oneFileConsequence; // FoutMDIInitialize1a
    std::string filesConsequence;   // FoutMDIInitialize1b
    std::string stopping;           // FoutMDIInitialize2
    std::string oneFileMissing;     // FoutMDIInitialize3a
    std::string filesMissing;       // FoutMDIInitialize3b
    std::string goOnQuestion;       // FoutMDIInitialize4
    static MessageTexts From(const SettingsTexts& ini);
};

struct Message {
    QString text;
    MsgButtons buttons;
    MsgIcon icon;
    bool stops; // the program stops whatever the answer (data files missing)
};

// The data message when data files are missing, else the document question when
// documents are missing, else nothing.
std::optional<Message> ComposeMessage(const MissingFiles& missing, const MessageTexts& texts);

// Whether the start goes on after the message (if any) got the answer.
bool GoesOn(const std::optional<Message>& message, MsgAnswer answer);

// The stored Opstartscherm text as a number; a text that is no number reads as 0.
int32_t OpstartschermValue(std::string_view stored);

} // namespace StartupCheck
