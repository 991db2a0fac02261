// Starts the program on broken copies of the sample program folder: every start must end
// with the message the program gives for that fault, without a crash or a hang, and where
// the program goes on, the search window must work with what was loaded.

#include "io/startup/FilePresence.h"
#include "models/EducationsModel.h"
#include "search/frmZoeken.h"
#include "shell/MDIVEM.h"
#include "testsupport/ObeyPermissions.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"
#include "ui/Globals.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The sample settings' texts that the messages below are made of. In the expected
// messages {P} stands for the program folder.
const std::string kOneMissing = "Het volgende bestand is niet gevonden:";
// These texts must stay above kRows: globals of one source file are initialised from top to
// bottom, and the rows build their expected messages from them.
const std::string kCannotWork = "Zonder dit bestand kan het programma niet werken.";
const std::string kStopping = "Het programma wordt afgesloten.";
const std::string kGoOn = "Wat ontbreekt, kan niet worden geopend. Wilt u het programma toch starten?";
// The text of the single list row after a failed load. It stands in the list itself, so the user
// still sees it after the message box is closed.
const std::string kNotLoaded = "De classificatie kon niet worden geladen, dus er kan niet worden gezocht. "
                               "Herstel de gegevensbestanden en open het zoekvenster opnieuw.";
const std::string kNotLoadedStatus = "De classificatie kon niet worden geladen";
// Follows the description of a failure met while filling the tree or the list. Failures in the
// level file come without it, so their rows give the bare description.
const std::string kLoadBlock =
    "\r\nVEMAPP.frmZoeken..BepalenTreeEnListInfo \r\n\tEr is een fout opgetreden bij het "
    "samenstellen van de treeview of de listview.";

// The message for one absent data file. The path is given with backslashes and a leading one, as
// in \Programma\sector.txt, and without the program folder, unlike the load errors, which show the
// full path.
std::string DataMessage(const std::string& relative) {
    return kOneMissing + "\r\n\r\n - " + relative + "\r\n\r\n" + kCannotWork + "\r\n" + kStopping;
}

// The default fault covers more than an absent file: a dangling link, a FIFO, /dev/zero, binary
// bytes and one endless line all end in the same text. An empty file, a folder, a link loop and a
// refused read each have their own.
std::string UnusableSettingsMessage(
    const std::string& fault = "ontbreekt of is onbruikbaar: het noemt geen map voor de gegevensbestanden.") {
    return "Het instellingenbestand {P}/VEM.ini " + fault + "\r\n" + kStopping;
}

// A load failure shown by the search window.
std::string LoadMessage(const std::string& description) {
    return description + kLoadBlock;
}

// The 256 byte values in order, sixteen times over. The data thus holds NUL bytes, and its CR (13)
// and LF (10) never stand next to each other, so no CR LF pair occurs in it.
std::string Binary() {
    std::string bytes;
    for (int i = 0; i < 4096; ++i)
        bytes.push_back(static_cast<char>(i % 256));
    return bytes;
}

// Reads the raw bytes, without Qt's text mode, so that CR LF pairs reach the helpers below
// unchanged. A file that cannot be read throws, which fails the test instead of letting it go on
// with an empty file.
std::string ReadAll(const TempProgramFolder& folder, const std::string& relative) {
    QFile file(folder.Full(relative));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read test file " + relative);
    return file.readAll().toStdString();
}

// The search resumes behind the inserted text, so a replacement is not searched again: in "a\r\nb"
// with "\r" for "\r\n" the match at 1 gives "a\rb" and the next search starts at 2. The text to
// find must not be empty.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

using Breaking = std::function<void(const TempProgramFolder&)>;

Breaking Remove(const std::string& relative) {
    return [=](const TempProgramFolder& f) {
        f.Remove(relative);
    };
}
Breaking Content(const std::string& relative, const std::string& bytes) {
    return [=](const TempProgramFolder& f) {
        f.Write(relative, bytes);
    };
}
Breaking AppendLine(const std::string& relative, const std::string& line) {
    return [=](const TempProgramFolder& f) {
        f.Write(relative, ReadAll(f, relative) + line + "\r\n");
    };
}
Breaking LineEnds(const std::string& relative, const std::string& lineEnd) {
    return [=](const TempProgramFolder& f) {
        f.Write(relative, ReplaceAll(ReadAll(f, relative), "\r\n", lineEnd));
    };
}
// The file's first line made 10 MB long.
Breaking HugeLine(const std::string& relative) {
    return [=](const TempProgramFolder& f) {
        std::string bytes = ReadAll(f, relative);
        bytes.insert(bytes.find("\r\n"), std::string(10 << 20, 'x'));
        f.Write(relative, bytes);
    };
}
// Only the first count lines of the file.
Breaking FirstLines(const std::string& relative, int count) {
    return [=](const TempProgramFolder& f) {
        const std::string bytes = ReadAll(f, relative);
        size_t end = 0;
        for (int i = 0; i < count; ++i)
            end = bytes.find("\r\n", end) + 2;
        f.Write(relative, bytes.substr(0, end));
    };
}
Breaking FolderInPlace(const std::string& relative) {
    return [=](const TempProgramFolder& f) {
        f.Remove(relative);
        QDir().mkpath(f.Full(relative));
    };
}
// A FIFO in place of the file: reading it would wait for a writer for good.
Breaking Fifo(const std::string& relative) {
    return [=](const TempProgramFolder& f) {
        f.Remove(relative);
        if (mkfifo(QFile::encodeName(f.Full(relative)).constData(), 0600) != 0)
            throw std::runtime_error("cannot make a FIFO");
    };
}
// A link to target in place of the file (a relative target lies in the program folder).
Breaking LinkTo(const std::string& relative, const std::string& target) {
    return [=](const TempProgramFolder& f) {
        f.Remove(relative);
        if (!QFile::link(target.starts_with('/') ? QString::fromStdString(target) : f.Full(target),
                         f.Full(relative)))
            throw std::runtime_error("cannot make a link");
    };
}
// The file's Windows-1252 text written in UTF-8 (with or without its byte-order mark) or
// in UTF-16 LE with its mark.
enum class Encoding { Utf8, Utf8Mark, Utf16Mark };
Breaking Reencode(const std::string& relative, Encoding encoding) {
    return [=](const TempProgramFolder& f) {
        const QString text = ToQt(ReadAll(f, relative));
        QByteArray bytes = encoding == Encoding::Utf16Mark
                               ? QByteArray("\xFF\xFE") +
                                     QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)
                               : text.toUtf8();
        if (encoding == Encoding::Utf8Mark)
            bytes.prepend("\xEF\xBB\xBF");
        f.Write(relative, bytes.toStdString());
    };
}
// The character at column (1-based) of line (1-based) replaced by the given one (UTF-8 for
// a file in UTF-8).
Breaking ReplaceAt(const std::string& relative, int line, size_t column, const std::string& by) {
    return [=](const TempProgramFolder& f) {
        std::string bytes = ReadAll(f, relative);
        size_t at = 0;
        for (int i = 1; i < line; ++i)
            at = bytes.find("\r\n", at) + 2;
        bytes.replace(at + column - 1, 1, by);
        f.Write(relative, bytes);
    };
}
Breaking Prepend(const std::string& relative, const std::string& bytes) {
    return [=](const TempProgramFolder& f) {
        f.Write(relative, bytes + ReadAll(f, relative));
    };
}
// The file's permission bits set to mode (the start then runs obeying them, as a user would).
Breaking Permissions(const std::string& relative, QFileDevice::Permissions mode) {
    return [=](const TempProgramFolder& f) {
        if (!QFile::setPermissions(f.Full(relative), mode))
            throw std::runtime_error("cannot change the permissions of a test file");
    };
}
Breaking Both(const Breaking& first, const Breaking& second) {
    return [=](const TempProgramFolder& f) {
        first(f);
        second(f);
    };
}
Breaking Nothing() {
    return [](const TempProgramFolder&) {
    };
}
// A setting's value replaced (Windows-1252).
Breaking Setting(const std::string& key, const std::string& value) {
    return [=](const TempProgramFolder& f) {
        std::string ini = ReadAll(f, "VEM.ini");
        const size_t at = ini.find("\r\n" + key + "=") + 2;
        ini.replace(at, ini.find("\r\n", at) - at, key + "=" + value);
        f.Write("VEM.ini", ini);
    };
}
Breaking Rename(const std::string& from, const std::string& to) {
    return [=](const TempProgramFolder& f) {
        if (!QFile::rename(f.Full(from), f.Full(to)))
            throw std::runtime_error("cannot rename a test file");
    };
}

// The test branches on Stops alone. AsksAndOpens gets the same checks as Opens; its question is
// checked through the row's messages and its effect through disabledMenu.
enum class Start {
    Stops,        // the start ends after the message
    Opens,        // the search window opens (after the messages, if any)
    AsksAndOpens, // the document question, answered Yes, then the search window
};

// What the search window lists after the start.
enum class Listing {
    Educations, // educations, with the save and sort menus enabled
    NotLoaded,  // the load failed: whatever is asked, the list and the status say so
};

// The rows fill these fields by position, so a row that needs a late field, such as
// obeyPermissions, has to write out the defaults before it. A new field belongs at the end, with a
// default.
struct Row {
    // Also becomes part of the test's name, so it must be unique and hold letters, digits or
    // underscores, without spaces.
    std::string name;
    Breaking breaking;
    Start start;
    // In the order shown, and complete: an empty list means that the start must show nothing. The
    // texts are Windows-1252, so \xEB in them is one letter.
    std::vector<std::string> messages; // exact texts; {P} is the program folder
    Listing listing = Listing::Educations;
    const char* disabledMenu = nullptr; // a menu command the start disables
    // Used when the fixture creates the folder, before breaking runs. An empty name leaves the
    // choice to TempProgramFolder.
    const char* folderName = "";        // the program folder's own name (UTF-8), if it matters
    bool obeyPermissions = false;       // the start obeys file permissions, also as the superuser
};

// Lets a failing test print the row's name instead of a dump of its bytes.
std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.name;
}

// The eight data files, relative to the program folder. They too must be defined above kRows,
// which uses them while it is being initialised.
const std::string S = "Programma/sector.txt";
const std::string SS = "Programma/subsector.txt";
const std::string RG = "Programma/rubrieksgroep.txt";
const std::string R = "Programma/rubriek.txt";
const std::string N = "Programma/niveau.txt";
const std::string SN = "Programma/subniveau.txt";
const std::string NS = "Programma/niveausubniveau.txt";
const std::string O = "Programma/opleidingen.txt";

std::string Full(const std::string& relative) {
    return "{P}/" + relative;
}
std::string NoSeparator(const std::string& relative) {
    return "No seperator in file: " + Full(relative);
}
std::string LineFeeds(const std::string& relative) {
    return "Line feed without carriage return in file: " + Full(relative);
}
std::string Lost(const std::string& relative, int line) {
    return "Het bestand " + Full(relative) +
           " bevat tekens die in Windows-1252 niet bestaan (het eerste in regel " + std::to_string(line) +
           "); ze worden als \"?\" getoond.";
}

// Program folder names with characters inside and outside Windows-1252.
const char* const kAccent = "caf\u00e9 m\u00e9t spatie";
const char* const kLStroke = "\u0141\u00f3d\u017a";
// Apart from the space, no character of this name exists in Windows-1252.
const char* const kJapanese = "\u65e5\u672c \u30d5\u30a9\u30eb\u30c0";

// clang-format off
const Row kRows[] = {
    {"SettingsMissing", Remove("VEM.ini"), Start::Stops, {UnusableSettingsMessage()}},
    {"SettingsEmpty", Content("VEM.ini", ""), Start::Stops, {UnusableSettingsMessage("is leeg.")}},
    {"SettingsIsAFolder", FolderInPlace("VEM.ini"), Start::Stops,
     {UnusableSettingsMessage("is een map, geen bestand.")}},
    {"SettingsLinkLoop", LinkTo("VEM.ini", "VEM.ini"), Start::Stops,
     {UnusableSettingsMessage("kan niet worden gelezen: Too many levels of symbolic links.")}},
    {"SettingsUnreadable", Permissions("VEM.ini", QFileDevice::WriteOwner), Start::Stops,
     {UnusableSettingsMessage("kan niet worden gelezen: Permission denied.")}, Listing::Educations, nullptr, "", true},
    {"SettingsLinkToNothing", LinkTo("VEM.ini", "weg.ini"), Start::Stops, {UnusableSettingsMessage()}},
    {"SettingsBinary", Content("VEM.ini", Binary()), Start::Stops, {UnusableSettingsMessage()}},
    {"SettingsOneLineOf5MB", Content("VEM.ini", std::string(5 << 20, 'x')), Start::Stops, {UnusableSettingsMessage()}},

    {"SectorMissing", Remove(S), Start::Stops, {DataMessage("\\Programma\\sector.txt")}},
    {"SubsectorMissing", Remove(SS), Start::Stops, {DataMessage("\\Programma\\subsector.txt")}},
    {"RubrieksgroepMissing", Remove(RG), Start::Stops, {DataMessage("\\Programma\\rubrieksgroep.txt")}},
    {"RubriekMissing", Remove(R), Start::Stops, {DataMessage("\\Programma\\rubriek.txt")}},
    {"NiveauMissing", Remove(N), Start::Stops, {DataMessage("\\Programma\\niveau.txt")}},
    {"SubniveauMissing", Remove(SN), Start::Stops, {DataMessage("\\Programma\\subniveau.txt")}},
    {"LevelFileMissing", Remove(NS), Start::Stops, {DataMessage("\\Programma\\niveausubniveau.txt")}},
    {"EducationsMissing", Remove(O), Start::Stops, {DataMessage("\\Programma\\opleidingen.txt")}},

    {"SectorUnreadable", Permissions(S, QFileDevice::WriteOwner), Start::Opens,
     {LoadMessage("Failed to open file: " + Full(S) + " (Permission denied)")}, Listing::NotLoaded, nullptr, "", true},
    {"SectorEmpty", Content(S, ""), Start::Opens,
     {LoadMessage("Sector 05 of subsector 06 is not in the tree in file: " + Full(SS))}, Listing::NotLoaded},
    {"SubsectorEmpty", Content(SS, ""), Start::Opens,
     {LoadMessage("No node with key: 06 (VEM-code 100611 in " + Full(O) + ")")}, Listing::NotLoaded},
    {"RubrieksgroepEmpty", Content(RG, ""), Start::Opens,
     {LoadMessage("No node with key: 061 (VEM-code 100611 in " + Full(O) + ")")}, Listing::NotLoaded},
    {"RubriekEmpty", Content(R, ""), Start::Opens,
     {LoadMessage("No node with key: 0611 (VEM-code 100611 in " + Full(O) + ")")}, Listing::NotLoaded},
    {"NiveauEmpty", Content(N, ""), Start::Opens, {}},
    {"SubniveauEmpty", Content(SN, ""), Start::Opens, {}},
    {"LevelFileEmpty", Content(NS, ""), Start::Opens, {"No levels in file: " + Full(NS)}, Listing::NotLoaded},
    {"EducationsEmpty", Content(O, ""), Start::Opens,
     {LoadMessage("No educations in file: " + Full(O))}, Listing::NotLoaded},
    {"EducationsHeadingOnly", FirstLines(O, 1), Start::Opens,
     {LoadMessage("No educations in file: " + Full(O))}, Listing::NotLoaded},

    {"SectorBinary", Content(S, Binary()), Start::Opens, {LoadMessage(NoSeparator(S))}, Listing::NotLoaded},
    {"SubsectorBinary", Content(SS, Binary()), Start::Opens, {LoadMessage(NoSeparator(SS))}, Listing::NotLoaded},
    {"RubrieksgroepBinary", Content(RG, Binary()), Start::Opens, {LoadMessage(NoSeparator(RG))}, Listing::NotLoaded},
    {"RubriekBinary", Content(R, Binary()), Start::Opens, {LoadMessage(NoSeparator(R))}, Listing::NotLoaded},
    {"NiveauBinary", Content(N, Binary()), Start::Opens, {LoadMessage(NoSeparator(N))}, Listing::NotLoaded},
    {"SubniveauBinary", Content(SN, Binary()), Start::Opens, {LoadMessage(NoSeparator(SN))}, Listing::NotLoaded},
    {"LevelFileBinary", Content(NS, Binary()), Start::Opens, {NoSeparator(NS)}, Listing::NotLoaded},
    {"EducationsBinary", Content(O, Binary()), Start::Opens, {LoadMessage(NoSeparator(O))}, Listing::NotLoaded},

    {"SectorLineWithoutSeparator", AppendLine(S, "99"), Start::Opens, {LoadMessage(NoSeparator(S))}, Listing::NotLoaded},
    {"SubsectorLineWithoutSeparator", AppendLine(SS, "99"), Start::Opens, {LoadMessage(NoSeparator(SS))}, Listing::NotLoaded},
    {"RubrieksgroepLineWithoutSeparator", AppendLine(RG, "999"), Start::Opens, {LoadMessage(NoSeparator(RG))}, Listing::NotLoaded},
    {"RubriekLineWithoutSeparator", AppendLine(R, "9999"), Start::Opens, {LoadMessage(NoSeparator(R))}, Listing::NotLoaded},
    {"NiveauLineWithoutSeparator", AppendLine(N, "8"), Start::Opens, {LoadMessage(NoSeparator(N))}, Listing::NotLoaded},
    {"SubniveauLineWithoutSeparator", AppendLine(SN, "8"), Start::Opens, {LoadMessage(NoSeparator(SN))}, Listing::NotLoaded},
    {"LevelFileLineWithoutSeparator", AppendLine(NS, "8"), Start::Opens, {NoSeparator(NS)}, Listing::NotLoaded},
    {"EducationsLineWithoutSeparator", AppendLine(O, "100611"), Start::Opens, {LoadMessage(NoSeparator(O))}, Listing::NotLoaded},

    {"SectorCrOnly", LineEnds(S, "\r"), Start::Opens, {}},
    {"SubsectorCrOnly", LineEnds(SS, "\r"), Start::Opens, {}},
    {"RubrieksgroepCrOnly", LineEnds(RG, "\r"), Start::Opens, {}},
    {"RubriekCrOnly", LineEnds(R, "\r"), Start::Opens, {}},
    {"NiveauCrOnly", LineEnds(N, "\r"), Start::Opens, {}},
    {"SubniveauCrOnly", LineEnds(SN, "\r"), Start::Opens, {}},
    {"LevelFileCrOnly", LineEnds(NS, "\r"), Start::Opens, {}},
    {"EducationsCrOnly", LineEnds(O, "\r"), Start::Opens, {}},

    {"SectorLfOnly", LineEnds(S, "\n"), Start::Opens, {LoadMessage(LineFeeds(S))}, Listing::NotLoaded},
    {"SubsectorLfOnly", LineEnds(SS, "\n"), Start::Opens, {LoadMessage(LineFeeds(SS))}, Listing::NotLoaded},
    {"RubrieksgroepLfOnly", LineEnds(RG, "\n"), Start::Opens, {LoadMessage(LineFeeds(RG))}, Listing::NotLoaded},
    {"RubriekLfOnly", LineEnds(R, "\n"), Start::Opens, {LoadMessage(LineFeeds(R))}, Listing::NotLoaded},
    {"NiveauLfOnly", LineEnds(N, "\n"), Start::Opens, {LoadMessage(LineFeeds(N))}, Listing::NotLoaded},
    {"SubniveauLfOnly", LineEnds(SN, "\n"), Start::Opens, {LoadMessage(LineFeeds(SN))}, Listing::NotLoaded},
    {"LevelFileLfOnly", LineEnds(NS, "\n"), Start::Opens, {LineFeeds(NS)}, Listing::NotLoaded},
    {"EducationsLfOnly", LineEnds(O, "\n"), Start::Opens, {LoadMessage(LineFeeds(O))}, Listing::NotLoaded},

    {"SectorCodeNotANumber", AppendLine(S, "AB Geen getal"), Start::Opens, {}},
    {"SubsectorCodeNotANumber", AppendLine(SS, "AB Geen getal"), Start::Opens,
     {LoadMessage("Type mismatch: subsector code 'AB' is not a number in file: " + Full(SS))}, Listing::NotLoaded},
    {"EducationSubsectorNotANumber", AppendLine(O, "31ab11 999999 01 Geen getal"), Start::Opens,
     {LoadMessage("Type mismatch: subsector code 'ab' is not a number (VEM-code 31ab11 in " + Full(O) + ")")},
     Listing::NotLoaded},
    {"SubsectorWithoutSector", AppendLine(SS, "97 Zonder sector"), Start::Opens,
     {LoadMessage("Sector 95 of subsector 97 is not in the tree in file: " + Full(SS))}, Listing::NotLoaded},
    {"RubrieksgroepWithoutParent", AppendLine(RG, "979 Zonder subsector"), Start::Opens, {}},
    {"RubriekWithoutParent", AppendLine(R, "9799 Zonder rubrieksgroep"), Start::Opens, {}},
    {"SectorTwice", AppendLine(S, "05 Nogmaals"), Start::Opens,
     {LoadMessage("Duplicate key: 05 in file: " + Full(S))}, Listing::NotLoaded},
    {"SubsectorTwice", AppendLine(SS, "06 Nogmaals"), Start::Opens,
     {LoadMessage("Duplicate key: 06 in file: " + Full(SS))}, Listing::NotLoaded},
    {"RubrieksgroepTwice", AppendLine(RG, "061 Nogmaals"), Start::Opens,
     {LoadMessage("Duplicate key: 061 in file: " + Full(RG))}, Listing::NotLoaded},
    {"RubriekTwice", AppendLine(R, "0611 Nogmaals"), Start::Opens,
     {LoadMessage("Duplicate key: 0611 in file: " + Full(R))}, Listing::NotLoaded},
    {"EducationOutsideTheTree", AppendLine(O, "300619 999999 01 Opleiding zonder rubriek"), Start::Opens,
     {LoadMessage("No node with key: 0619 (VEM-code 300619 in " + Full(O) + ")")}, Listing::NotLoaded},

    {"SectorLineOf10MB", HugeLine(S), Start::Opens, {}},
    {"SubsectorLineOf10MB", HugeLine(SS), Start::Opens, {}},
    {"RubrieksgroepLineOf10MB", HugeLine(RG), Start::Opens, {}},
    {"RubriekLineOf10MB", HugeLine(R), Start::Opens, {}},
    {"NiveauLineOf10MB", HugeLine(N), Start::Opens, {}},
    {"SubniveauLineOf10MB", HugeLine(SN), Start::Opens, {}},
    {"LevelFileLineOf10MB", HugeLine(NS), Start::Opens, {}},
    {"EducationsLineOf10MB", HugeLine(O), Start::Opens, {}},

    {"LevelFileOfFiveEntries", FirstLines(NS, 5), Start::Opens, {}},

    {"SettingsIsAFifo", Fifo("VEM.ini"), Start::Stops, {UnusableSettingsMessage()}},
    {"SettingsLinkToDevZero", LinkTo("VEM.ini", "/dev/zero"), Start::Stops, {UnusableSettingsMessage()}},
    {"SettingsLinkToAFifo", Both(Fifo("pijp"), LinkTo("VEM.ini", "pijp")), Start::Stops, {UnusableSettingsMessage()}},
    {"SettingsInUtf8WithMark", Reencode("VEM.ini", Encoding::Utf8Mark), Start::Opens, {}},
    {"SettingsInUtf8", Reencode("VEM.ini", Encoding::Utf8), Start::Opens, {}},
    {"SettingsInUtf16WithMark", Reencode("VEM.ini", Encoding::Utf16Mark), Start::Opens, {}},
    {"SettingsInWindows1252WithAUtf8Mark",
     Both(Both(Setting("FoutMDIInitialize3a", "Financi\xEBle gegevens ontbreken:"), Remove(S)),
          Prepend("VEM.ini", "\xEF\xBB\xBF")),
     Start::Stops,
     {"Financi\xEBle gegevens ontbreken:\r\n\r\n - \\Programma\\sector.txt\r\n\r\n" + kCannotWork + "\r\n" +
      kStopping}},
    {"SectorIsAFifo", Fifo(S), Start::Stops, {DataMessage("\\Programma\\sector.txt")}},
    {"EducationsLinkToDevZero", LinkTo(O, "/dev/zero"), Start::Stops, {DataMessage("\\Programma\\opleidingen.txt")}},
    {"LevelFileLinkToAFifo", Both(Fifo("pijp"), LinkTo(NS, "pijp")), Start::Stops,
     {DataMessage("\\Programma\\niveausubniveau.txt")}},
    {"DocumentIsAFifo", Fifo("Documenten/Help.html"), Start::AsksAndOpens,
     {kOneMissing + "\r\n\r\n - \\Documenten\\Help.html\r\n\r\n" + kGoOn}, Listing::Educations, "mnuHelp"},
    {"IconIsAFifo", Fifo("Programma/vem.ico"), Start::Opens, {}},
    {"TreePicturesLinkToDevZero", Both(LinkTo("Programma/map_dicht.png", "/dev/zero"),
                                       LinkTo("Programma/map_open.png", "/dev/zero")), Start::Opens, {}},
    {"DataFilesLinkToTheirFiles", Both(Rename(O, "Programma/echt.txt"), LinkTo(O, "Programma/echt.txt")),
     Start::Opens, {}},

    {"EducationsStrayLineFeed", ReplaceAt(O, 2, 30, "\n"), Start::Opens, {}},
    {"SectorStrayLineFeed", ReplaceAt(S, 1, 12, "\n"), Start::Opens, {}},
    {"LevelFileStrayLineFeed", ReplaceAt(NS, 2, 8, "\n"), Start::Opens, {}},
    {"EducationsInUtf8", Reencode(O, Encoding::Utf8), Start::Opens, {}},
    {"EducationsInUtf8WithMark", Reencode(O, Encoding::Utf8Mark), Start::Opens, {}},
    {"SectorInUtf8WithMark", Reencode(S, Encoding::Utf8Mark), Start::Opens, {}},
    {"EducationsInUtf8BeyondWindows1252", Both(Reencode(O, Encoding::Utf8), ReplaceAt(O, 3, 20, "\xC5\x81")),
     Start::Opens, {Lost(O, 3)}},
    {"SubsectorInUtf8BeyondWindows1252", Both(Reencode(SS, Encoding::Utf8), ReplaceAt(SS, 2, 5, "\xE6\x97\xA5")),
     Start::Opens, {Lost(SS, 2)}},

    {"FolderWithAccentAndSpaces", Nothing(), Start::Opens, {}, Listing::Educations, nullptr, kAccent},
    {"FolderWithLStroke", Nothing(), Start::Opens, {}, Listing::Educations, nullptr, kLStroke},
    {"FolderInJapanese", Nothing(), Start::Opens, {}, Listing::Educations, nullptr, kJapanese},
    {"FolderWithLStrokeWithoutSettings", Remove("VEM.ini"), Start::Stops, {UnusableSettingsMessage()},
     Listing::Educations, nullptr, kLStroke},
    {"FolderInJapaneseWithABinarySector", Content(S, Binary()), Start::Opens, {LoadMessage(NoSeparator(S))},
     Listing::NotLoaded, nullptr, kJapanese},
    {"FolderWithLStrokeAndALostCharacter", Both(Reencode(O, Encoding::Utf8), ReplaceAt(O, 3, 20, "\xC5\x81")),
     Start::Opens, {Lost(O, 3)}, Listing::Educations, nullptr, kLStroke},
    {"EducationsNamedWithAccent", Both(Rename(O, "Programma/opleiding\xE9n.txt"),
                                       Setting("FileOpleidingenApplicatie", "opleiding\xE9n.txt")), Start::Opens, {}},
    {"DataFolderWithAccentAndSpaces", Both(Rename("Programma", "Programma m\xE9t spatie"),
                                          Setting("PADProgBestanden", "\\Programma m\xE9t spatie\\")), Start::Opens, {},
     Listing::Educations, nullptr, kJapanese},
    {"DataFileMissingInFolderWithLStroke", Remove(S), Start::Stops, {DataMessage("\\Programma\\sector.txt")},
     Listing::Educations, nullptr, kLStroke},
    {"DocumentIsAFolder", FolderInPlace("Documenten/Help.html"), Start::AsksAndOpens,
     {kOneMissing + "\r\n\r\n - \\Documenten\\Help.html\r\n\r\n" + kGoOn}, Listing::Educations, "mnuHelp"},
};
// clang-format on

class BrokenProgramFolder : public testing::TestWithParam<Row> {
protected:
    BrokenProgramFolder()
        : folder(QString::fromUtf8(GetParam().folderName)) {
        // These globals outlive a test, so a value set by an earlier row would change how this
        // start runs.
        gbAfsluiten = gbOpeningsschermTonen = gbZoekvensterViaMenu = false;
        // The stored settings also last beyond one start; without clearing them, options kept by
        // an earlier run could decide what this one opens.
        QSettings("VEM", "VEM").clear();
        // Every row gets a fresh copy of the sample, so its damage cannot reach the sample or
        // another row.
        folder.CopyFrom(QStringLiteral(VEM_SAMPLE_DIR));
    }

    // As shown: every path with all its characters.
    std::vector<std::string> ExpectedMessages() const {
        std::vector<std::string> texts;
        // The text is decoded before the folder is filled in. The folder's name may hold
        // characters that Windows-1252 lacks, and these survive only in the Unicode string; the
        // result is UTF-8, as in ShownMessages.
        for (const std::string& text : GetParam().messages)
            texts.push_back(ToQt(text).replace("{P}", folder.Folder()).toStdString());
        return texts;
    }
    // Keeps the order in which the messages were shown, so that the comparison also finds an
    // extra, a missing or a misplaced one.
    std::vector<std::string> ShownMessages() const {
        std::vector<std::string> texts;
        for (const auto& message : platform.messages)
            texts.push_back(message.shown.toStdString());
        return texts;
    }

    // A real mouse click, so the list's own selection handling runs as it does for a user. With
    // ControlModifier the click is meant to add a level to the one chosen before.
    void ClickLevel(frmZoeken& zoeken, int entry, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QListWidget* list = zoeken.lstNiveau;
        // The item's rectangle is in viewport coordinates, so an entry outside the visible part
        // would be clicked outside the viewport; hence the scrolling first.
        list->scrollToItem(list->item(entry));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                          list->visualItemRect(list->item(entry)).center());
    }
    void ClickNode(frmZoeken& zoeken, QTreeWidgetItem* node) {
        zoeken.tvTreeView->scrollToItem(node);
        QTest::mouseClick(zoeken.tvTreeView->viewport(), Qt::LeftButton, {},
                          zoeken.tvTreeView->visualItemRect(node).center());
    }
    // The list must have a row, since an invalid index has an empty rectangle. Both callers check
    // the row count first.
    void ClickFirstRow(frmZoeken& zoeken) {
        QTreeView* view = zoeken.lvListView;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(0, 0)).center());
    }

    // After every fill: the status counts the list, the menus follow it, the tree is usable.
    void ExpectUsable(const MDIVEM& frame, const frmZoeken& zoeken, const char* after) const {
        const int rows = zoeken.lvListView->model()->rowCount();
        // A list with rows need not hold educations: a negative number for row 0 marks a row that
        // is not one. A list with such a single row must give "0 records  " and disabled menus,
        // not 1. The row count is tested first, so row 0 is not asked of an empty list.
        const bool educations =
            rows > 0 && static_cast<EducationsModel*>(zoeken.lvListView->model())->Education(0) >= 0;
        EXPECT_EQ(zoeken.StatusText(), QString("%1 records  ").arg(educations ? rows : 0)) << after;
        EXPECT_EQ(frame.Menus().mnuOpslaan->menuAction()->isEnabled(), educations) << after;
        EXPECT_EQ(frame.Menus().mnuSorteren->menuAction()->isEnabled(), educations) << after;
        EXPECT_TRUE(zoeken.tvTreeView->isEnabled()) << after;
        // A fill that leaves the wait cursor behind would make the window look busy for good.
        EXPECT_NE(zoeken.cursor().shape(), Qt::WaitCursor) << after;
    }

    // A damaged line of megabytes reaches the level list and the tree only as far as a
    // view line goes.
    static void ExpectViewLinesCut(const frmZoeken& zoeken) {
        // Qt's sizes are signed, so the limit is made signed too before they are compared.
        const auto limit = static_cast<qsizetype>(kMaxViewLine);
        for (int i = 0; i < zoeken.lstNiveau->count(); ++i)
            EXPECT_LE(zoeken.lstNiveau->item(i)->text().size(), limit) << "entry " << i;
        // Visits the nodes at every depth, not just the top ones. On a failure the first 20
        // characters are printed, as the whole text may be megabytes long.
        for (QTreeWidgetItemIterator it(zoeken.tvTreeView); *it; ++it)
            EXPECT_LE((*it)->text(0).size(), limit) << FromQt((*it)->text(0).left(20));
    }

    // After a failed load: no tree, the one row and the status saying so, nothing to save.
    static void ExpectNotLoaded(const MDIVEM& frame, const frmZoeken& zoeken, const char* after) {
        const QAbstractItemModel* list = zoeken.lvListView->model();
        EXPECT_EQ(zoeken.tvTreeView->topLevelItemCount(), 0) << after;
        // Stops here when the count is wrong, because the next line reads row 0. It leaves this
        // function only; the caller goes on with its next step.
        ASSERT_EQ(list->rowCount(), 1) << after;
        EXPECT_EQ(FromQt(list->index(0, 0).data().toString()), kNotLoaded) << after;
        EXPECT_EQ(FromQt(zoeken.StatusText()), kNotLoadedStatus) << after;
        EXPECT_FALSE(frame.Menus().mnuOpslaan->menuAction()->isEnabled()) << after;
        EXPECT_FALSE(frame.Menus().mnuSorteren->menuAction()->isEnabled()) << after;
        EXPECT_NE(zoeken.cursor().shape(), Qt::WaitCursor) << after;
    }

    // Level clicks, Enter in the filter box, a click on the row and the clearing command
    // search nothing.
    void ExerciseTheWindowAfterAFailedLoad(MDIVEM& frame, frmZoeken& zoeken) {
        // Checks the state before touching anything, so that a later failure can be blamed on the
        // step named in its message.
        ExpectNotLoaded(frame, zoeken, "the load");
        ClickLevel(zoeken, 0);
        ExpectNotLoaded(frame, zoeken, "Alle niveaus");
        const int last = zoeken.lstNiveau->count() - 1;
        // When the level file itself failed, the list may hold nothing beyond entry 0, and
        // clicking the last entry would repeat the click just made.
        if (last >= 1) {
            ClickLevel(zoeken, last);
            ExpectNotLoaded(frame, zoeken, "the last level");
        }
        // The letter alone is not enough for this check: Enter is what asks for a search, and with
        // nothing loaded that must leave the one row as it is.
        QTest::keyClicks(zoeken.txtFilter, "a");
        QTest::keyClick(zoeken.txtFilter, Qt::Key_Return);
        ExpectNotLoaded(frame, zoeken, "Enter in the filter box");
        ClickFirstRow(zoeken);
        ExpectNotLoaded(frame, zoeken, "a click on the row");
        frame.findChild<QAction*>("mnuSelectieWissen")->trigger();
        ExpectNotLoaded(frame, zoeken, "clearing the selection");
    }

    void ExerciseTheSearchWindow(MDIVEM& frame, frmZoeken& zoeken) {
        // The row decides which set of actions fits; the steps below need a filled tree and list.
        if (GetParam().listing == Listing::NotLoaded) {
            ExerciseTheWindowAfterAFailedLoad(frame, zoeken);
            return;
        }
        ClickLevel(zoeken, 0);
        ExpectUsable(frame, zoeken, "Alle niveaus");
        // This pointer is used again after later clicks, so the test relies on the window
        // refilling the same model and not setting a new one.
        QAbstractItemModel* list = zoeken.lvListView->model();
        // Has to hold before ClickFirstRow, which needs a row to click.
        ASSERT_GT(list->rowCount(), 0);
        // The tree has a single root, and the sectors are its children; the sector click below
        // starts from there.
        ASSERT_EQ(zoeken.tvTreeView->topLevelItemCount(), 1);
        ExpectViewLinesCut(zoeken);
        ClickFirstRow(zoeken);

        QTreeWidgetItem* sector = zoeken.tvTreeView->topLevelItem(0)->child(0);
        // child(0) gives nullptr for a root without children, and ClickNode would then have no
        // node to scroll to.
        ASSERT_NE(sector, nullptr);
        ClickNode(zoeken, sector);
        ExpectUsable(frame, zoeken, "a sector click");
        EXPECT_GT(list->rowCount(), 0);

        // Counted anew from the list, as the number of levels depends on the row: one of them cuts
        // the level file to five lines.
        const int last = zoeken.lstNiveau->count() - 1;
        ClickLevel(zoeken, last);
        ExpectUsable(frame, zoeken, "the last level");
        // Entry 0 is "Alle niveaus", so two separate levels need at least entries 1 and 2. With
        // last = 2 the clicks fall on 2 and then 1; with last = 1 the second would fall on entry
        // 0.
        if (last >= 2) {
            ClickLevel(zoeken, last - 1, Qt::ControlModifier);
            ExpectUsable(frame, zoeken, "two levels");
        }
    }

    // The frame is a local of the test body, so it is destroyed before these two, and the folder
    // and the platform exist for as long as it can use them.
    TempProgramFolder folder;
    RecordingPlatform platform;
};

TEST_P(BrokenProgramFolder, StartsAsTheProgramDoes) {
    const Row& row = GetParam();
    // The damage has to be done before Start, which is what reads the folder.
    row.breaking(folder);
    // Set up after the breaking, which still needs its usual rights, and before the frame, so it
    // covers the whole start. Being declared first, it is also destroyed after the frame. in_place
    // builds it inside the optional without copying or moving it.
    const std::optional<ObeyPermissions> obey =
        row.obeyPermissions ? std::optional<ObeyPermissions>(std::in_place) : std::nullopt;
    MDIVEM frame;
    const bool started = frame.Start();
    // Compares whole lists, so the number, the order and the exact text of the messages all count.
    EXPECT_EQ(ShownMessages(), ExpectedMessages());
    for (const auto& message : platform.messages)
        EXPECT_EQ(message.title, "VEMAPP");
    // A refused start must leave nothing behind: no visible frame and no loaded search window. The
    // checks below need both, hence the return.
    if (row.start == Start::Stops) {
        EXPECT_FALSE(started);
        EXPECT_FALSE(frame.isVisible());
        EXPECT_EQ(frame.SearchWindow(), nullptr);
        return;
    }
    ASSERT_TRUE(started);
    // The clicks that follow are aimed at item rectangles, which are reliable once the window has
    // been shown and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    if (row.disabledMenu) {
        // Looks the command up by its objectName, so the name in the row must be spelled exactly
        // like the one in the frame's menus.
        EXPECT_FALSE(frame.findChild<QAction*>(row.disabledMenu)->isEnabled());
    }
    frmZoeken* zoeken = frame.SearchWindow();
    ASSERT_NE(zoeken, nullptr);
    // The menu states straight after the start. They have to be checked before the window is
    // exercised, because the first level click may fill the list and enable the save menu.
    EXPECT_FALSE(frame.Menus().mnuOpslaan->menuAction()->isEnabled());
    EXPECT_FALSE(frame.Menus().mnuNaarZoekenScherm->isEnabled());
    EXPECT_TRUE(frame.Menus().mnuNaarOpeningsScherm->isEnabled());
    EXPECT_TRUE(frame.Menus().mnuSelectieWissen->isEnabled());
    ExerciseTheSearchWindow(frame, *zoeken);
    // The same comparison again: the clicks must not have added a message, and a failed load must
    // not be reported a second time.
    EXPECT_EQ(ShownMessages(), ExpectedMessages()) << "the search window shows nothing more";
}

// Names each test after its row instead of its number, so SettingsMissing can be found and run by
// name, and inserting a row does not rename the others.
INSTANTIATE_TEST_SUITE_P(Rows, BrokenProgramFolder, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

} // namespace
