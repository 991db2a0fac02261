#pragma once

#include "export/ExportCommands.h"
#include "settings/CReadIniFile.h"
#include "shell/CFiles.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QMdiArea;
class QMenu;
class frmZoeken;
class frmOpeningsScherm;
struct ErrorRow;

// The main window: the frame around the one search window, owner of the menu bar.
// The menu items carry their names as objectName; the other windows set their enabled
// flags (a submenu's flag is its menuAction()'s).
class MDIVEM : public QMainWindow {
    Q_OBJECT

public:
    explicit MDIVEM(QWidget* parent = nullptr);
    ~MDIVEM() override;

    // The loaded search window, or nullptr.
    frmZoeken* Zoekvenster() const;
    // Loads the search window when it is not loaded, and brings it to the front.
    frmZoeken& LaadZoekvenster();
    // The opening screen object, created (with its creation set-up) on first use.
    frmOpeningsScherm& Openingsscherm();
    bool IsOpeningsschermGeladen() const;

    QMdiArea* mdiArea = nullptr;

    QMenu* mnuBestand = nullptr;
    QMenu* mnuOpslaan = nullptr;
    QAction* mnuOpslaanSelectie = nullptr;
    QAction* mnuToevoegenSelectie = nullptr;
    QAction* mnu4 = nullptr;
    QAction* mnuOpslaanRecords = nullptr;
    QAction* mnuToevoegenRecords = nullptr;
    QAction* mnu2 = nullptr;
    QAction* mnuSluiten = nullptr;
    QMenu* mnuSorteren = nullptr;
    QAction* mnuOpleidingVolgnummer = nullptr;
    QAction* mnuRichtingNiveau = nullptr;
    QAction* mnuAfkortingen = nullptr;
    QMenu* mnuExtra = nullptr;
    QAction* mnuSelectieWissen = nullptr;
    QAction* mnu0 = nullptr;
    QAction* mnuNaarOpeningsScherm = nullptr;
    QAction* mnuNaarZoekenScherm = nullptr;
    QMenu* mnuHelponderwerpen = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnu3 = nullptr;
    QAction* mnuInfo = nullptr;

    std::unique_ptr<CReadIniFile> moIniFile;
    std::unique_ptr<CFiles> moFiles;

private:
    void BuildMenus();
    void ConnectMenus();

    void RunExport(ExportCommands::Command command);
    void RunOnSearchWindow(const ErrorRow& row, const std::function<void(frmZoeken&)>& command);

    void mnuOpslaanSelectie_Click();
    void mnuToevoegenSelectie_Click();
    void mnuOpslaanRecords_Click();
    void mnuToevoegenRecords_Click();
    void mnuSluiten_Click();
    void mnuOpleidingVolgnummer_Click();
    void mnuRichtingNiveau_Click();
    void mnuAfkortingen_Click();
    void mnuSelectieWissen_Click();
    void mnuNaarOpeningsScherm_Click();
    void mnuNaarZoekenScherm_Click();
    void mnuHelp_Click();
    void mnuInfo_Click();

    frmOpeningsScherm* mOpeningsscherm = nullptr;
};
