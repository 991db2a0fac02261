#include "shell/MDIVEM.h"

#include "common/Text.h"
#include "opening/frmOpeningsScherm.h"
#include "search/frmZoeken.h"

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

// Menu handlers: each is completed by the area that owns the command.
void MDIVEM::mnuOpslaanSelectie_Click() {}
void MDIVEM::mnuToevoegenSelectie_Click() {}
void MDIVEM::mnuOpslaanRecords_Click() {}
void MDIVEM::mnuToevoegenRecords_Click() {}
void MDIVEM::mnuSluiten_Click() {
    close();
}
void MDIVEM::mnuOpleidingVolgnummer_Click() {}
void MDIVEM::mnuRichtingNiveau_Click() {}
void MDIVEM::mnuAfkortingen_Click() {}
void MDIVEM::mnuSelectieWissen_Click() {}
void MDIVEM::mnuNaarOpeningsScherm_Click() {}
void MDIVEM::mnuNaarZoekenScherm_Click() {
    LaadZoekvenster();
}
void MDIVEM::mnuHelp_Click() {}
void MDIVEM::mnuInfo_Click() {}
