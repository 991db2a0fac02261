#pragma once

#include "testsupport/TempProgramFolder.h"

#include <QImage>
#include <optional>
#include <string>

// A small program folder for the start-up: a settings file with the folders, the 26
// required files (each present), the start-up message texts, a caption and an icon.
// Folder values carry Windows separators, as settings files written for Windows do.
class StartFolder : public TempProgramFolder {
public:
    // Settings file name of required file 1 to 26, as the file lies in its folder.
    static std::string FileName(int index) { return "bestand" + std::to_string(index) + ".txt"; }
    // The required file's path relative to the program folder, as the messages show it.
    static std::string Relative(int index) {
        return (IsData(index) ? "\\Programma\\" : "\\Documenten\\") + FileName(index);
    }
    static bool IsData(int index) { return index == 13 || index == 14 || index >= 21; }

    // mdiIcon: the MDIIcon value, or nothing to leave the key out.
    explicit StartFolder(const std::optional<std::string>& mdiIcon = "vem.png") {
        Write("VEM.ini", Settings(mdiIcon));
        for (int index = 1; index <= 26; ++index)
            Write(Relative(index), "x\r\n");
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        icon.save(Full("Programma/vem.png"));
    }

    void RemoveFile(int index) const { Remove(Relative(index)); }
    // A folder of the file's name in place of the file.
    void FolderInPlace(int index) const {
        RemoveFile(index);
        Write(Relative(index) + "/inhoud.txt", "");
    }

private:
    static std::string Settings(const std::optional<std::string>& mdiIcon) {
        static const char* const kFileKeys[26] = {"FileClassificatieSchema",
                                                  "FilePublicatiePDF",
                                                  "FilePublicatieWord",
                                                  "FileWijzigingen",
                                                  "FileAggregatieschema",
                                                  "FileISCED",
                                                  "FileNiveau",
                                                  "FileSubNiveau",
                                                  "FileSector",
                                                  "FileSubSector",
                                                  "FileRubrieksGroep",
                                                  "FileRubriek",
                                                  "FileOpleidingenApplicatie",
                                                  "FileNiveauSubniveauApplicatie",
                                                  "FileAfkortingen",
                                                  "FileHelp",
                                                  "FileTypeOpleiding",
                                                  "FileISCEDVariabelen",
                                                  "FileRecordindelingen",
                                                  "FileToelichting",
                                                  "FileNiveauApplicatie",
                                                  "FileSubNiveauApplicatie",
                                                  "FileSectorApplicatie",
                                                  "FileSubSectorApplicatie",
                                                  "FileRubrieksGroepApplicatie",
                                                  "FileRubriekApplicatie"};
        std::string ini = "[PADEN]\r\nPADProgBestanden=\\Programma\\\r\nPADTekstBestanden=\\Documenten\\\r\n"
                          "[MDIForm]\r\nMDICaption=VEM proef\r\n";
        if (mdiIcon)
            ini += "MDIIcon=" + *mdiIcon + "\r\n";
        ini += "[BESTANDEN]\r\n";
        for (int index = 1; index <= 26; ++index)
            ini += std::string(kFileKeys[index - 1]) + "=" + FileName(index) + "\r\n";
        ini += "[MSGBOXTEXT]\r\n"
               "FoutMDIInitialize1a=Zonder dit bestand werkt het programma niet.\r\n"
               "FoutMDIInitialize1b=Zonder deze bestanden werkt het programma niet.\r\n"
               "FoutMDIInitialize2=Het programma stopt.\r\n"
               "FoutMDIInitialize3a=Dit bestand ontbreekt:\r\n"
               "FoutMDIInitialize3b=Deze bestanden ontbreken:\r\n"
               "FoutMDIInitialize4=Toch starten?\r\n";
        return ini;
    }
};
