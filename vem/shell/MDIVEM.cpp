#include "shell/MDIVEM.h"

#include "io/common/UserStore.h"
#include "io/conversion/LoadConversionTables.h"
#include "io/startup/FilePresence.h"
#include "rules/window/WindowState.h"

#include "coding/frmCoderen.h"
#include "compare/frmVergelijken.h"
#include "export/ExportCommands.h"
#include "io/common/UserStore.h"
#include "opening/DocumentCommands.h"
#include "opening/frmAbout.h"
#include "opening/frmOpeningsScherm.h"
#include "rules/errors/MErrorHandler.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/startup/StartupCheck.h"
#include "rules/text/Text.h"
#include "rules/window/WindowSize.h"
#include "search/frmZoeken.h"
#include "shell/Application.h"
#include "shell/MFormMainActies_Frame.h"
#include "ui/Globals.h"
#include "ui/Pictures.h"
#include "ui/PlainText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>

namespace {

constexpr TwipsRect kDesignGeometry{60, 630, 9480, 5805};

// The windows a program window may hand the focus to and back without it counting as
// an activation: menus, tool tips and modal boxes (message boxes, file dialogs).
bool IsProgramWindow(const QWindow* window) {
    const Qt::WindowType type = window->type();
    return type != Qt::Popup && type != Qt::ToolTip && window->modality() == Qt::NonModal;
}

// The menu's action gets the same object name as the menu. The parent only owns the menu; the
// caller still has to add it to a bar or to another menu before it shows.
QMenu* AddMenu(QWidget* parent, const char* name, const char* caption) {
    auto* menu = new QMenu(ToQt(caption), parent);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

// A caption of "-" makes a separator, which is named like any other item. Items appear in the
// order of the calls.
QAction* AddItem(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut = {}) {
    QAction* action =
        std::string_view(caption) == "-" ? menu->addSeparator() : menu->addAction(ToQt(caption));
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

// A child window's own window menu closes it with Ctrl+W (and Ctrl+F4); Ctrl+W is the
// frame's "Selectiecriteria wissen", and a key two actions share fires neither.
void KeepMenuShortcuts(QMdiSubWindow& sub) {
    for (QAction* action : sub.systemMenu()->actions()) {
        QList<QKeySequence> keys = action->shortcuts();
        // Only Ctrl+W is taken out; other keys of the same action, such as Ctrl+F4, go on working.
        keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W));
        action->setShortcuts(keys);
    }
}

} // namespace

// Raises width and height to their minimums independently. A size that already meets both comes
// back unchanged, and MDIForm_Resize relies on that to see that nothing needs doing.
TwipsRect LimitFrameSize(TwipsRect outer) {
    if (outer.height <= kMinimumWindowHeight)
        outer.height = kMinimumWindowHeight;
    if (outer.width <= kMinimumWindowWidth)
        outer.width = kMinimumWindowWidth;
    return outer;
}

MDIVEM::MDIVEM(QWidget* parent)
    : QMainWindow(parent)
    , moIniFile(std::make_unique<CReadIniFile>())
    , moFiles(std::make_unique<CFiles>()) {
    setObjectName("MDIVEM");
    setWindowIcon(Application::ProgramIcon());   // the built-in icon
    setGeometry(TwipsToPixels(kDesignGeometry)); // where a restored frame first goes
    mdiArea = new QMdiArea(this);                // its background is the application-workspace colour
    mdiArea->setObjectName("mdiArea");
    setCentralWidget(mdiArea);
    mOpties = ReadOptions();
    BuildMenus();
    ConnectMenus();
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MDIVEM::OnFocusWindowChanged);
}

MDIVEM::~MDIVEM() {
    // data() is null when there is no opening screen, and deleting null does nothing.
    delete mOpeningsscherm.data();
}

// A failure of initialise or load is shown in the unhandled-error box and ends the program.
bool MDIVEM::Start() {
    const auto succeeds = [this](void (MDIVEM::*step)()) {
        try {
            (this->*step)();
            return true;
        } catch (...) {
            MErrorHandler::ShowUnhandledError(MErrorHandler::Caught(std::current_exception()));
            return false;
        }
    };
    // The order matters: a failed first step keeps the second from running. gbAfsluiten is tested
    // separately, because a stop the user was told about returns normally, without an exception.
    // In each of these cases the frame is not shown.
    if (!succeeds(&MDIVEM::MDIForm_Initialize) || !succeeds(&MDIVEM::MDIForm_Load) || gbAfsluiten)
        return false;
    show();
    qCInfo(lcStart).noquote() << "program folder:" << ProgramFolder();
    if (frmZoeken* zoeken = SearchWindow())
        qCInfo(lcStart) << "search window loaded:" << zoeken->LoadedClassification().Count() << "educations";
    return true;
}

void MDIVEM::MDIForm_Initialize() {
    WithErrorTrap(
        ErrorRows::MDIForm_Initialize, [&] { Initialise(); },
        [&] {
            moFiles.reset();
            moIniFile.reset();
        });
}

void MDIVEM::Initialise() {
    moFiles = std::make_unique<CFiles>();
    moIniFile = std::make_unique<CReadIniFile>();
    // Kept in a local until the checks have passed; the early returns below leave
    // gbOpeningsschermTonen as it was.
    const int32_t opstartscherm = StartupCheck::OpstartschermValue(ReadOpstartscherm());
    gbAfsluiten = false;
    // Settings that cannot be used end the start here, before any path from them is used to look
    // for files.
    if (const auto unusable = StartupCheck::UnusableSettingsMessage(*moIniFile)) {
        ShowMessage(unusable->text, unusable->buttons, unusable->icon);
        gbAfsluiten = true;
        return;
    }
    StartupCheck::AddRequiredFiles(*moFiles, *moIniFile);
    const StartupCheck::MissingFiles missing = StartupCheck::CheckRequiredFiles(*moFiles, *moIniFile);
    const auto message = StartupCheck::ComposeMessage(missing, StartupCheck::MessageTexts::From(*moIniFile));
    if (message) {
        const MsgAnswer answer = ShowMessage(message->text, message->buttons, message->icon);
        // The answer decides whether the start goes on with files missing. If it does, the
        // commands for the missing documents are blocked before the frame is dressed.
        if (!StartupCheck::GoesOn(message, answer)) {
            gbAfsluiten = true;
            return;
        }
        MFormMainActies::BlokkeerOntbrekendeDocumenten(*moFiles, *this);
    }
    gbOpeningsschermTonen = opstartscherm != 0;
    DressFrame();
}

void MDIVEM::DressFrame() {
    SetPlainWindowTitle(this, ToQt(moIniFile->MDICaption()));
    const std::string icon = moIniFile->MDIIcon();
    // Without an icon name, or when the picture does not load, the built-in icon set in the
    // constructor stays.
    if (!icon.empty())
        if (auto loaded = LoadPictureFile(ProgramPath(moIniFile->PadProgBestanden(), icon)))
            setWindowIcon(QIcon(*loaded));
    // Every window and box that names no icon of its own shows the frame's.
    QApplication::setWindowIcon(windowIcon());
    // Maximised is the starting point; RestoreFrame changes it only when it finds a usable stored
    // position.
    setWindowState(Qt::WindowMaximized);
    if (mOpties.IsOn(Option::RememberWindow))
        RestoreFrame();
}

// The frame as it was left, when that fits a screen; otherwise it stays maximised.
void MDIVEM::RestoreFrame() {
    const WindowState stand = ReadWindowState();
    std::vector<QRect> schermen;
    // Available geometry leaves out task bars and panels, so the fit is judged on the space a
    // window can really use.
    for (const QScreen* scherm : QGuiApplication::screens())
        schermen.push_back(scherm->availableGeometry());
    if (!stand.geometrie || !FitsOnAScreen(*stand.geometrie, schermen))
        return;
    // The maximised state is lifted first so that the geometry becomes the normal one. A frame
    // that was left maximised is then maximised again, and un-maximising it later returns to the
    // stored rectangle.
    setWindowState(Qt::WindowNoState);
    setGeometry(*stand.geometrie);
    if (stand.gemaximaliseerd)
        setWindowState(Qt::WindowMaximized);
}

void MDIVEM::MDIForm_Load() {
    // Reached when Initialise stopped the start: there is nothing to load, and Start returns false
    // after this.
    if (gbAfsluiten) {
        close();
        return;
    }
    WithErrorTrap(ErrorRows::MDIForm_Load, [&] {
        if (gbOpeningsschermTonen)
            Openingsscherm().Show();
        else
            EnsureSearchWindow();
    });
}

// Runs each time the focus returns to the frame from another window of the program. With a
// maximised frame the search window is maximised first, so that the opening screen ends up in
// front of it.
void MDIVEM::MDIForm_Activate() {
    if (gbAfsluiten) {
        close();
        return;
    }
    WithErrorTrap(ErrorRows::MDIForm_Activate, [&] {
        if (isMaximized()) {
            MaximiseSearchWindow();
            if (IsOpeningScreenLoaded() && gbOpeningsschermTonen)
                BringOpeningsschermForward();
            else if (IsOpeningScreenLoaded())
                mOpeningsscherm->showMaximized(); // like every other loaded window
        }
        OnMenuEvent({MenuEvent::Kind::FrameActivated});
    });
}

void MDIVEM::MDIForm_Resize() {
    if (isMinimized())
        return;
    // The minimums apply to the outer window, but resize takes the size without title bar and
    // borders. With a decoration of 10 by 40 pixels, an outer limit of 400 by 300 becomes
    // resize(390, 260).
    const QSize decoration = frameGeometry().size() - size();
    const TwipsRect outer = PixelsToTwips(QRect(QPoint(), frameGeometry().size()));
    const TwipsRect limited = LimitFrameSize(outer);
    // A resize here brings a new resize event; it is done only when the limit changed something,
    // so the repetition ends once the size is large enough.
    if (!isMaximized() && !(limited == outer))
        resize(TwipsToPixels(limited).size() - decoration);
    if (isMaximized()) {
        MaximiseSearchWindow();
        if (IsOpeningScreenLoaded())
            mOpeningsscherm->showNormal();
    }
}

void MDIVEM::MDIForm_Unload() {
    // A start that stopped never learnt the choice (gbOpeningsschermTonen is still false
    // then): storing it would switch a user's opening screen off after one failed start.
    if (!gbAfsluiten)
        StoreOpstartscherm(gbOpeningsschermTonen);
    // Stores the normal rectangle along with the maximised flag, the pair that RestoreFrame reads
    // back. This happens before the windows below are closed.
    if (!gbAfsluiten && mOpties.IsOn(Option::RememberWindow))
        StoreFrame(normalGeometry(), isMaximized());
    mdiArea->closeAllSubWindows();
    if (mOpeningsscherm)
        mOpeningsscherm->close();
    // Closes what is still open outside the frame, such as a coding window. Hidden windows, menus,
    // tool tips and modal boxes are passed over.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible() && window->windowHandle() &&
            IsProgramWindow(window->windowHandle()))
            window->close();
}

// Closing is refused only by the coding window, for decisions the user wants to keep.
void MDIVEM::closeEvent(QCloseEvent* event) {
    // Asked before anything is stored or closed, so a refusal leaves the frame and its other
    // windows as they were.
    if (frmCoderen* coderen = CodingWindow(); coderen && !coderen->close()) {
        event->ignore();
        return;
    }
    MErrorHandler::AtEventEdge([&] { MDIForm_Unload(); });
    event->accept();
}

void MDIVEM::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    MErrorHandler::AtEventEdge([&] { MDIForm_Resize(); });
}

// An activation is the focus coming to the shown frame from another window of the program
// (or the first show); coming back from another application, a menu or a message box is
// not, nor a focus change that arrives after the frame was closed.
void MDIVEM::OnFocusWindowChanged(QWindow* window) {
    // A null window means the focus left the program. mLastActiveWindow is then left alone, so
    // going from the frame to another application and back does not count, while frame, coding
    // window, frame does.
    if (!window || !IsProgramWindow(window))
        return;
    // Must be worked out before the next line overwrites mLastActiveWindow.
    const bool activated = window == windowHandle() && mLastActiveWindow != window && isVisible();
    mLastActiveWindow = window;
    if (activated)
        MErrorHandler::AtEventEdge([&] { MDIForm_Activate(); });
}

// The opening screen chosen at start-up stays in front of the frame, in its own size.
void MDIVEM::BringOpeningsschermForward() {
    // The opening screen must exist here; MDIForm_Activate checks that it is loaded before it
    // calls this.
    OnMenuEvent({MenuEvent::Kind::OpeningsschermForward});
    mOpeningsscherm->showNormal();
    mOpeningsscherm->raise();
    mOpeningsscherm->activateWindow();
}

void MDIVEM::MaximiseSearchWindow() {
    // Without a search window nothing happens. It is the surrounding MDI sub-window that is
    // maximised, not the form itself.
    if (frmZoeken* zoeken = SearchWindow())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(zoeken->parentWidget()))
            sub->showMaximized();
}

void MDIVEM::BuildMenus() {
    QMenuBar* bar = menuBar();

    mMenus.mnuBestand = AddMenu(this, "mnuBestand", "&Bestand");
    mMenus.mnuOpslaan = AddMenu(mMenus.mnuBestand, "mnuOpslaan", "Opslaan ...");
    mMenus.mnuBestand->addMenu(mMenus.mnuOpslaan);
    mMenus.mnuOpslaanSelectie =
        AddItem(mMenus.mnuOpslaan, "mnuOpslaanSelectie", "Opslaan &volledige selectie", Qt::CTRL | Qt::Key_V);
    mMenus.mnuToevoegenSelectie = AddItem(mMenus.mnuOpslaan, "mnuToevoegenSelectie",
                                          "&Toevoegen volledige selectie aan bestand", Qt::CTRL | Qt::Key_T);
    mMenus.mnu4 = AddItem(mMenus.mnuOpslaan, "mnu4", "-");
    mMenus.mnuOpslaanRecords = AddItem(mMenus.mnuOpslaan, "mnuOpslaanRecords",
                                       "Opslaan &geselecteerde&record(s)", Qt::CTRL | Qt::Key_G);
    mMenus.mnuToevoegenRecords =
        AddItem(mMenus.mnuOpslaan, "mnuToevoegenRecords", "Toevoegen geselecteerde &record(s) aan bestand",
                Qt::CTRL | Qt::Key_R);
    mMenus.mnu2 = AddItem(mMenus.mnuBestand, "mnu2", "-");
    mMenus.mnuSluiten = AddItem(mMenus.mnuBestand, "mnuSluiten", "&Afsluiten");
    bar->addMenu(mMenus.mnuBestand);

    mMenus.mnuSorteren = AddMenu(this, "mnuSorteren", "S&orteren naar");
    mMenus.mnuOpleidingVolgnummer =
        AddItem(mMenus.mnuSorteren, "mnuOpleidingVolgnummer", "Opleidingsnummer en &volgnummer");
    mMenus.mnuRichtingNiveau = AddItem(mMenus.mnuSorteren, "mnuRichtingNiveau", "Richting en nivea&u");
    bar->addMenu(mMenus.mnuSorteren);

    mMenus.mnuAfkortingen = bar->addAction(ToQt("Af&kortingen"));
    mMenus.mnuAfkortingen->setObjectName("mnuAfkortingen");

    mMenus.mnuExtra = AddMenu(this, "mnuExtra", "Ext&ra");
    mMenus.mnuSelectieWissen =
        AddItem(mMenus.mnuExtra, "mnuSelectieWissen", "Selectiecriteria &wissen", Qt::CTRL | Qt::Key_W);
    mMenus.mnu0 = AddItem(mMenus.mnuExtra, "mnu0", "-");
    mMenus.mnuNaarOpeningsScherm = AddItem(mMenus.mnuExtra, "mnuNaarOpeningsScherm", "Openingsscherm tonen");
    mMenus.mnuNaarZoekenScherm = AddItem(mMenus.mnuExtra, "mnuNaarZoekenScherm", "Zoekvenster tonen");
    BuildOptionsMenu();
    mMenus.mnu6 = AddItem(mMenus.mnuExtra, "mnu6", "-");
    mMenus.mnuCoderen =
        AddItem(mMenus.mnuExtra, "mnuCoderen", "Antwoorden co&deren\x85", Qt::CTRL | Qt::Key_K);
    mMenus.mnuVergelijken =
        AddItem(mMenus.mnuExtra, "mnuVergelijken", "Verge&lijken met een andere editie\x85");
    bar->addMenu(mMenus.mnuExtra);

    mMenus.mnuHelponderwerpen = AddMenu(this, "mnuHelponderwerpen", "&Help");
    mMenus.mnuHelp = AddItem(mMenus.mnuHelponderwerpen, "mnuHelp", "&Help", Qt::Key_F1);
    mMenus.mnu3 = AddItem(mMenus.mnuHelponderwerpen, "mnu3", "-");
    mMenus.mnuInfo = AddItem(mMenus.mnuHelponderwerpen, "mnuInfo", "&Info");
    bar->addMenu(mMenus.mnuHelponderwerpen);
}

// The options follow the Extra menu's own items after a separator, checked when on.
void MDIVEM::BuildOptionsMenu() {
    mMenus.mnu5 = AddItem(mMenus.mnuExtra, "mnu5", "-");
    for (Option optie : kOpties) {
        QAction* action = mMenus.mnuExtra->addAction(ToQt(OptionCaption(optie, *moIniFile)));
        action->setObjectName(OptionName(optie));
        action->setCheckable(true);
        // Checked before toggled is connected; otherwise building the menu would already call
        // OptionChanged and store every option that is on.
        action->setChecked(mOpties.IsOn(optie));
        connect(action, &QAction::toggled, this, [this, optie](bool aan) { OptionChanged(optie, aan); });
        // The option's enum value is the index, which SetOption uses to find the action again.
        mMenus.mnuOpties[static_cast<size_t>(optie)] = action;
    }
}

// Goes through the check mark: a real change fires toggled and so reaches OptionChanged, which
// stores it. Setting the value it already has does nothing.
void MDIVEM::SetOption(Option optie, bool aan) {
    mMenus.mnuOpties[static_cast<size_t>(optie)]->setChecked(aan);
}

void MDIVEM::OptionChanged(Option optie, bool aan) {
    MErrorHandler::AtEventEdge([&] {
        // mOpties is brought up to date before the search window is told, so that it finds the new
        // value.
        mOpties.Set(optie, aan);
        StoreOption(optie, aan);
        if (frmZoeken* zoeken = SearchWindow())
            zoeken->OptionsChanged();
    });
}

void MDIVEM::ConnectMenus() {
    const std::pair<QAction*, void (MDIVEM::*)()> handlers[] = {
        {mMenus.mnuOpslaanSelectie, &MDIVEM::mnuOpslaanSelectie_Click},
        {mMenus.mnuToevoegenSelectie, &MDIVEM::mnuToevoegenSelectie_Click},
        {mMenus.mnuOpslaanRecords, &MDIVEM::mnuOpslaanRecords_Click},
        {mMenus.mnuToevoegenRecords, &MDIVEM::mnuToevoegenRecords_Click},
        {mMenus.mnuSluiten, &MDIVEM::mnuSluiten_Click},
        {mMenus.mnuOpleidingVolgnummer, &MDIVEM::mnuOpleidingVolgnummer_Click},
        {mMenus.mnuRichtingNiveau, &MDIVEM::mnuRichtingNiveau_Click},
        {mMenus.mnuAfkortingen, &MDIVEM::mnuAfkortingen_Click},
        {mMenus.mnuSelectieWissen, &MDIVEM::mnuSelectieWissen_Click},
        {mMenus.mnuNaarOpeningsScherm, &MDIVEM::mnuNaarOpeningsScherm_Click},
        {mMenus.mnuNaarZoekenScherm, &MDIVEM::mnuNaarZoekenScherm_Click},
        {mMenus.mnuVergelijken, &MDIVEM::mnuVergelijken_Click},
        {mMenus.mnuHelp, &MDIVEM::mnuHelp_Click},
        {mMenus.mnuInfo, &MDIVEM::mnuInfo_Click},
        {mMenus.mnuCoderen, &MDIVEM::mnuCoderen_Click},
    };
    for (const auto& [action, handler] : handlers)
        connect(action, &QAction::triggered, this, handler);
}

// Searches the sub-windows on every call instead of keeping a pointer, since closing the search
// window deletes it. Returns null when there is none.
frmZoeken* MDIVEM::SearchWindow() const {
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        if (auto* zoeken = qobject_cast<frmZoeken*>(sub->widget()))
            return zoeken;
    return nullptr;
}

frmZoeken& MDIVEM::EnsureSearchWindow() {
    frmZoeken* zoeken = SearchWindow();
    if (!zoeken) {
        zoeken = new frmZoeken(*this);
        QMdiSubWindow* sub = mdiArea->addSubWindow(zoeken);
        // Closing destroys the sub-window and the form in it; the next call of EnsureSearchWindow
        // then makes a new one.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        KeepMenuShortcuts(*sub);
        sub->showMaximized();
        // The form is the timer's context object, so the call lapses if the form is destroyed
        // before the event loop gets to it.
        if (mOpties.IsOn(Option::RememberWindow)) // once it has its size
            QTimer::singleShot(0, zoeken, [zoeken] { zoeken->RestoreQuery(); });
    }
    // An existing window is brought to the front as well, which is what the menu command for the
    // search window amounts to.
    mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(zoeken->parentWidget()));
    return *zoeken;
}

// A closed one goes at the next turn of the event loop: it is no longer the coding window.
frmCoderen* MDIVEM::CodingWindow() const {
    // Only direct children are searched, which fits the parent that mnuCoderen_Click gives the
    // coding window.
    if (frmZoeken* zoeken = SearchWindow())
        for (frmCoderen* coderen : zoeken->findChildren<frmCoderen*>(QString(), Qt::FindDirectChildrenOnly))
            if (coderen->isVisible())
                return coderen;
    return nullptr;
}

// The coding window belongs to the search window, whose classification it codes with.
void MDIVEM::mnuCoderen_Click() {
    MErrorHandler::AtEventEdge([&] {
        frmCoderen* coderen = CodingWindow();
        if (!coderen) {
            frmZoeken& zoeken = EnsureSearchWindow();
            coderen = new frmCoderen(*this, zoeken.LoadedClassification(), &zoeken);
            coderen->SetChangesSource([this] {
                if (!moIniFile)
                    return Conversion::Tables{};
                Conversion::LoadedTables geladen = Conversion::LoadTables(*moIniFile);
                for (const QString& melding : geladen.meldingen)
                    std::fprintf(stderr, "vem: %s\n", melding.toUtf8().constData());
                return std::move(geladen.tabellen);
            });
        }
        coderen->show();
        coderen->raise();
        coderen->activateWindow();
    });
}

// Made at the first request and reused after that for as long as it exists.
frmOpeningsScherm& MDIVEM::Openingsscherm() {
    if (!mOpeningsscherm)
        mOpeningsscherm = new frmOpeningsScherm(*this);
    return *mOpeningsscherm;
}

// Loaded here means visible: an opening screen that exists but is hidden counts as not loaded.
bool MDIVEM::IsOpeningScreenLoaded() const {
    return mOpeningsscherm && mOpeningsscherm->isVisible();
}

QWidget& MDIVEM::FrameWidget() {
    return *this;
}

QMdiArea& MDIVEM::WorkArea() {
    return *mdiArea;
}

// The new states follow from the present ones and the event together, so the order of events
// matters. The actions are updated straight away.
void MDIVEM::OnMenuEvent(const MenuEvent& event) {
    mMenuStates = NextMenuStates(mMenuStates, event);
    ApplyMenuStates();
}

void MDIVEM::ApplyMenuStates() {
    mMenus.mnuOpslaan->menuAction()->setEnabled(mMenuStates.mnuOpslaan);
    mMenus.mnuSorteren->menuAction()->setEnabled(mMenuStates.mnuSorteren);
    mMenus.mnuSelectieWissen->setEnabled(mMenuStates.mnuSelectieWissen);
    mMenus.mnuNaarOpeningsScherm->setEnabled(mMenuStates.mnuNaarOpeningsScherm);
    mMenus.mnuNaarZoekenScherm->setEnabled(mMenuStates.mnuNaarZoekenScherm);
    mMenus.mnuAfkortingen->setEnabled(mMenuStates.mnuAfkortingen);
    mMenus.mnuHelp->setEnabled(mMenuStates.mnuHelp);
}

QWidget& MDIVEM::LoadSearchWindow() {
    return EnsureSearchWindow();
}

void MDIVEM::CloseOpeningScreen() {
    if (IsOpeningScreenLoaded())
        Openingsscherm().close();
}

// The commands of other areas run at the event's edge: a failure they report shows the
// unhandled-error box and the program goes on.
void MDIVEM::RunExport(ExportCommands::Command command) {
    MErrorHandler::AtEventEdge([&] {
        frmZoeken* zoeken = SearchWindow();
        if (!zoeken)
            return;
        // Filled while the list is held and used only after it is released. It stays empty when
        // Run reports nothing written, and then no message appears in the search window.
        std::optional<ExportCommands::Written> geschreven;
        zoeken->WithListHeld([&](const IListRows& rows) {
            geschreven =
                ExportCommands::Run(command, rows, *moIniFile,
                                    mOpties.IsOn(Option::SaveUtf8) ? ExportEncoding::Encoding::Utf8
                                                                   : ExportEncoding::Encoding::Windows1252);
        });
        if (geschreven)
            zoeken->ShowSaved(geschreven->records, geschreven->path);
    });
}

// Does nothing without a search window. The row passed in tells the error trap which command was
// running.
void MDIVEM::RunOnSearchWindow(const ErrorRow& row, const std::function<void(frmZoeken&)>& command) {
    MErrorHandler::AtEventEdge([&] {
        if (frmZoeken* zoeken = SearchWindow())
            WithErrorTrap(row, [&] { command(*zoeken); });
    });
}

void MDIVEM::mnuOpslaanSelectie_Click() {
    RunExport(ExportCommands::Command::SaveSelection);
}
void MDIVEM::mnuToevoegenSelectie_Click() {
    RunExport(ExportCommands::Command::AppendSelection);
}
void MDIVEM::mnuOpslaanRecords_Click() {
    RunExport(ExportCommands::Command::SaveRecords);
}
void MDIVEM::mnuToevoegenRecords_Click() {
    RunExport(ExportCommands::Command::AppendRecords);
}

void MDIVEM::mnuOpleidingVolgnummer_Click() {
    RunOnSearchWindow(ErrorRows::mnuOpleidingVolgnummer_Click, [](frmZoeken& z) { z.SortOnColumn(6); });
}

void MDIVEM::mnuRichtingNiveau_Click() {
    RunOnSearchWindow(ErrorRows::mnuRichtingNiveau_Click, [](frmZoeken& z) { z.SortOnColumn(7); });
}

void MDIVEM::mnuSelectieWissen_Click() {
    RunOnSearchWindow(ErrorRows::mnuSelectieWissen_Click, [](frmZoeken& z) { z.ClearSelection(); });
}

void MDIVEM::mnuAfkortingen_Click() {
    MErrorHandler::AtEventEdge([&] { DocumentCommands::Abbreviations(*moIniFile); });
}

void MDIVEM::mnuHelp_Click() {
    MErrorHandler::AtEventEdge([&] { DocumentCommands::Help(*moIniFile); });
}

void MDIVEM::mnuInfo_Click() {
    MErrorHandler::AtEventEdge([&] { frmAbout::Show(this); });
}

void MDIVEM::mnuSluiten_Click() {
    MErrorHandler::AtEventEdge([&] {
        // The sub-window around the form is closed, because that is the one set to delete itself.
        // The frame's own close comes last and passes through closeEvent.
        if (frmZoeken* zoeken = SearchWindow())
            zoeken->parentWidget()->close();
        if (mOpeningsscherm)
            mOpeningsscherm->close();
        close();
    });
}

void MDIVEM::mnuNaarOpeningsScherm_Click() {
    MErrorHandler::AtEventEdge([&] { Openingsscherm().Show(); });
}

void MDIVEM::mnuVergelijken_Click() {
    CompareWithOtherEdition(*this);
}

void MDIVEM::mnuNaarZoekenScherm_Click() {
    MErrorHandler::AtEventEdge([&] {
        // Set before the window is made, so that code running during its creation already finds it
        // true.
        gbZoekvensterViaMenu = true;
        EnsureSearchWindow();
    });
}
