#pragma once

#include "export/ExportCommands.h"
#include "io/settings/CReadIniFile.h"
#include "rules/frame/MenuStates.h"
#include "rules/settings/Options.h"
#include "rules/startup/CFiles.h"
#include "ui/IMainFrame.h"
#include "ui/Twips.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QMdiArea;
class QMenu;
class QWindow;
class frmZoeken;
class frmCoderen;
class frmOpeningsScherm;
struct ErrorRow;

// The frame's outer size after its resize rule: at least 8500 twips wide and 6500 high.
TwipsRect LimitFrameSize(TwipsRect outer);

// The main window's menus and commands, each named by its objectName.
struct FrameMenus {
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
    QAction* mnu5 = nullptr;
    std::array<QAction*, kAantalOpties> mnuOpties{}; // checkable, in the order of kOpties
    QAction* mnu6 = nullptr;
    QAction* mnuCoderen = nullptr;
    QAction* mnuVergelijken = nullptr;
    QMenu* mnuHelponderwerpen = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnu3 = nullptr;
    QAction* mnuInfo = nullptr;
};

// The main window: the frame around the one search window, owner of the menu bar.
// The menu items carry their names as objectName; the windows' events set their enabled
// flags through NextMenuStates (a submenu's flag is its menuAction()'s).
class MDIVEM : public QMainWindow, public IMainFrame {
    Q_OBJECT

public:
    explicit MDIVEM(QWidget* parent = nullptr);
    ~MDIVEM() override;

    // The start of the program: initialise, load and show the frame. False when the program
    // is to end: the user declined, a data file is missing, or initialise or load failed
    // (the failure has been shown in the unhandled-error box).
    bool Start();

    // The frame's events, each by its rules; Start and Qt's events call them.
    void MDIForm_Initialize(); // the required-file check, flags, caption, icon (raises)
    void MDIForm_Load();       // opening screen or search window (raises)
    void MDIForm_Activate();   // window states and menu states (raises)
    void MDIForm_Resize();
    void MDIForm_Unload(); // stores Opstartscherm and closes every other window

    // The loaded search window, or nullptr.
    frmZoeken* SearchWindow() const;
    // Loads the search window when it is not loaded, and brings it to the front.
    frmZoeken& EnsureSearchWindow();
    // The coding window, or nullptr when it is not open.
    frmCoderen* CodingWindow() const;
    // The opening screen object, created (with its creation set-up) on first use.
    frmOpeningsScherm& Openingsscherm();
    bool IsOpeningScreenLoaded() const;

    // What the windows ask of the frame.
    QWidget& FrameWidget() override;
    QMdiArea& WorkArea() override;
    void OnMenuEvent(const MenuEvent& event) override;
    QWidget& LoadSearchWindow() override;
    void CloseOpeningScreen() override;

    // The menu bar's menus and commands, to read: only ApplyMenuStates sets their enabled flags.
    const FrameMenus& Menus() const { return mMenus; }

    // The user's options as the menu shows them; read at start, stored at every toggle.
    const Options& CurrentOptions() const override { return mOpties; }
    // Turns an option on or off as its menu item does (checked state, store, effect).
    void SetOption(Option optie, bool aan);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenus();
    // Sets every changing command's enabled flag from mMenuStates.
    void ApplyMenuStates();
    void BuildOptionsMenu();
    void OptionChanged(Option optie, bool aan);
    void ConnectMenus();
    void Initialise();
    void DressFrame();
    void RestoreFrame();
    void OnFocusWindowChanged(QWindow* window);
    void MaximiseSearchWindow();
    void BringOpeningsschermForward();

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
    void mnuVergelijken_Click();
    void mnuHelp_Click();
    void mnuInfo_Click();
    void mnuCoderen_Click();

    QMdiArea* mdiArea = nullptr;
    std::unique_ptr<CReadIniFile> moIniFile;
    std::unique_ptr<CFiles> moFiles;
    Options mOpties;
    FrameMenus mMenus;
    MenuStates mMenuStates;
    QPointer<frmOpeningsScherm> mOpeningsscherm; // a separate top-level window, owned here
    QPointer<QWindow> mLastActiveWindow;         // the program's window that had the focus last
};
