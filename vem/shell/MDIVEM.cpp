#include "shell/MDIVEM.h"

#include "common/Text.h"
#include "export/ExportCommands.h"
#include "opening/DocumentCommands.h"
#include "opening/frmAbout.h"
#include "opening/frmOpeningsScherm.h"
#include "search/frmZoeken.h"
#include "shell/MErrorHandler.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace {

QMenu* AddMenu(QWidget* parent, const char* name, const char* caption) {
    auto* menu = new QMenu(ToQt(caption), parent);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* AddItem(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut = {}) {
    QAction* action =
        std::string_view(caption) == "-" ? menu->addSeparator() : menu->addAction(ToQt(caption));
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

} // namespace

MDIVEM::MDIVEM(QWidget* parent)
    : QMainWindow(parent)
    , moIniFile(std::make_unique<CReadIniFile>())
    , moFiles(std::make_unique<CFiles>()) {
    setObjectName("MDIVEM");
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName("mdiArea");
    setCentralWidget(mdiArea);
    BuildMenus();
    ConnectMenus();
}

MDIVEM::~MDIVEM() = default;

void MDIVEM::BuildMenus() {
    QMenuBar* bar = menuBar();

    mnuBestand = AddMenu(this, "mnuBestand", "&Bestand");
    mnuOpslaan = AddMenu(mnuBestand, "mnuOpslaan", "Opslaan ...");
    mnuBestand->addMenu(mnuOpslaan);
    mnuOpslaanSelectie =
        AddItem(mnuOpslaan, "mnuOpslaanSelectie", "Opslaan &volledige selectie", Qt::CTRL | Qt::Key_V);
    mnuToevoegenSelectie = AddItem(mnuOpslaan, "mnuToevoegenSelectie",
                                   "&Toevoegen volledige selectie aan bestand", Qt::CTRL | Qt::Key_T);
    mnu4 = AddItem(mnuOpslaan, "mnu4", "-");
    mnuOpslaanRecords =
        AddItem(mnuOpslaan, "mnuOpslaanRecords", "Opslaan &geselecteerde&record(s)", Qt::CTRL | Qt::Key_G);
    mnuToevoegenRecords = AddItem(mnuOpslaan, "mnuToevoegenRecords",
                                  "Toevoegen geselecteerde &record(s) aan bestand", Qt::CTRL | Qt::Key_R);
    mnu2 = AddItem(mnuBestand, "mnu2", "-");
    mnuSluiten = AddItem(mnuBestand, "mnuSluiten", "&Afsluiten");
    bar->addMenu(mnuBestand);

    mnuSorteren = AddMenu(this, "mnuSorteren", "S&orteren naar");
    mnuOpleidingVolgnummer =
        AddItem(mnuSorteren, "mnuOpleidingVolgnummer", "Opleidingsnummer en &volgnummer");
    mnuRichtingNiveau = AddItem(mnuSorteren, "mnuRichtingNiveau", "Richting en nivea&u");
    bar->addMenu(mnuSorteren);

    mnuAfkortingen = bar->addAction(ToQt("Af&kortingen"));
    mnuAfkortingen->setObjectName("mnuAfkortingen");

    mnuExtra = AddMenu(this, "mnuExtra", "Ext&ra");
    mnuSelectieWissen =
        AddItem(mnuExtra, "mnuSelectieWissen", "Selectiecriteria &wissen", Qt::CTRL | Qt::Key_W);
    mnu0 = AddItem(mnuExtra, "mnu0", "-");
    mnuNaarOpeningsScherm = AddItem(mnuExtra, "mnuNaarOpeningsScherm", "Openingsscherm tonen");
    mnuNaarZoekenScherm = AddItem(mnuExtra, "mnuNaarZoekenScherm", "Zoekvenster tonen");
    bar->addMenu(mnuExtra);

    mnuHelponderwerpen = AddMenu(this, "mnuHelponderwerpen", "&Help");
    mnuHelp = AddItem(mnuHelponderwerpen, "mnuHelp", "&Help", Qt::Key_F1);
    mnu3 = AddItem(mnuHelponderwerpen, "mnu3", "-");
    mnuInfo = AddItem(mnuHelponderwerpen, "mnuInfo", "&Info");
    bar->addMenu(mnuHelponderwerpen);
}

void MDIVEM::ConnectMenus() {
    const std::pair<QAction*, void (MDIVEM::*)()> handlers[] = {
        {mnuOpslaanSelectie, &MDIVEM::mnuOpslaanSelectie_Click},
        {mnuToevoegenSelectie, &MDIVEM::mnuToevoegenSelectie_Click},
        {mnuOpslaanRecords, &MDIVEM::mnuOpslaanRecords_Click},
        {mnuToevoegenRecords, &MDIVEM::mnuToevoegenRecords_Click},
        {mnuSluiten, &MDIVEM::mnuSluiten_Click},
        {mnuOpleidingVolgnummer, &MDIVEM::mnuOpleidingVolgnummer_Click},
        {mnuRichtingNiveau, &MDIVEM::mnuRichtingNiveau_Click},
        {mnuAfkortingen, &MDIVEM::mnuAfkortingen_Click},
        {mnuSelectieWissen, &MDIVEM::mnuSelectieWissen_Click},
        {mnuNaarOpeningsScherm, &MDIVEM::mnuNaarOpeningsScherm_Click},
        {mnuNaarZoekenScherm, &MDIVEM::mnuNaarZoekenScherm_Click},
        {mnuHelp, &MDIVEM::mnuHelp_Click},
        {mnuInfo, &MDIVEM::mnuInfo_Click},
    };
    for (const auto& [action, handler] : handlers)
        connect(action, &QAction::triggered, this, handler);
}

frmZoeken* MDIVEM::Zoekvenster() const {
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        if (auto* zoeken = qobject_cast<frmZoeken*>(sub->widget()))
            return zoeken;
    return nullptr;
}

frmZoeken& MDIVEM::LaadZoekvenster() {
    frmZoeken* zoeken = Zoekvenster();
    if (!zoeken) {
        zoeken = new frmZoeken(*this);
        QMdiSubWindow* sub = mdiArea->addSubWindow(zoeken);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->showMaximized();
    }
    mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(zoeken->parentWidget()));
    return *zoeken;
}

frmOpeningsScherm& MDIVEM::Openingsscherm() {
    if (!mOpeningsscherm)
        mOpeningsscherm = new frmOpeningsScherm(*this);
    return *mOpeningsscherm;
}

bool MDIVEM::IsOpeningsschermGeladen() const {
    return mOpeningsscherm && mOpeningsscherm->isVisible();
}

// The commands of other areas run at the event's edge: a failure they report shows the
// unhandled-error box and the program goes on.
void MDIVEM::RunExport(ExportCommands::Command command) {
    MErrorHandler::AtEventEdge([&] {
        if (frmZoeken* zoeken = Zoekvenster())
            ExportCommands::Run(command, zoeken->ListRows(), *moIniFile);
    });
}

void MDIVEM::RunOnSearchWindow(const ErrorRow& row, const std::function<void(frmZoeken&)>& command) {
    MErrorHandler::AtEventEdge([&] {
        if (frmZoeken* zoeken = Zoekvenster())
            WithErrorTrap(row, [&] { command(*zoeken); });
    });
}

void MDIVEM::mnuOpslaanSelectie_Click() {
    RunExport(ExportCommands::Command::OpslaanSelectie);
}
void MDIVEM::mnuToevoegenSelectie_Click() {
    RunExport(ExportCommands::Command::ToevoegenSelectie);
}
void MDIVEM::mnuOpslaanRecords_Click() {
    RunExport(ExportCommands::Command::OpslaanRecords);
}
void MDIVEM::mnuToevoegenRecords_Click() {
    RunExport(ExportCommands::Command::ToevoegenRecords);
}

void MDIVEM::mnuOpleidingVolgnummer_Click() {
    RunOnSearchWindow(ErrorRows::mnuOpleidingVolgnummer_Click, [](frmZoeken& z) { z.SorteerOpKolom(6); });
}

void MDIVEM::mnuRichtingNiveau_Click() {
    RunOnSearchWindow(ErrorRows::mnuRichtingNiveau_Click, [](frmZoeken& z) { z.SorteerOpKolom(7); });
}

void MDIVEM::mnuSelectieWissen_Click() {
    RunOnSearchWindow(ErrorRows::mnuSelectieWissen_Click, [](frmZoeken& z) { z.SelectieWissen(); });
}

void MDIVEM::mnuAfkortingen_Click() {
    MErrorHandler::AtEventEdge([&] { DocumentCommands::Afkortingen(*moIniFile); });
}

void MDIVEM::mnuHelp_Click() {
    MErrorHandler::AtEventEdge([&] { DocumentCommands::Help(*moIniFile); });
}

void MDIVEM::mnuInfo_Click() {
    MErrorHandler::AtEventEdge([&] { frmAbout::Toon(this); });
}

void MDIVEM::mnuSluiten_Click() {
    close();
}
void MDIVEM::mnuNaarOpeningsScherm_Click() {}
void MDIVEM::mnuNaarZoekenScherm_Click() {
    LaadZoekvenster();
}
