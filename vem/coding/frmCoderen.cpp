#include "coding/frmCoderen.h"

#include "export/ExportCommands.h"
#include "io/coding/AnswerBookFile.h"
#include "io/coding/StoredThreshold.h"
#include "io/common/RegularFile.h"
#include "io/common/RememberedFolders.h"
#include "io/common/UserStore.h"
#include "io/export/ExportFile.h"
#include "rules/classification/Classification.h"
#include "rules/coding/AnswerGroups.h"
#include "rules/coding/Answers.h"
#include "rules/coding/CandidateText.h"
#include "rules/coding/CodingWindowFit.h"
#include "rules/errors/FailureTexts.h"
#include "rules/errors/MErrorHandler.h"
#include "rules/export/ExportEncoding.h"
#include "rules/platform/Platform.h"
#include "rules/settings/Options.h"
#include "rules/text/Text.h"
#include "ui/IMainFrame.h"
#include "ui/PaintedWait.h"

#include <vemkern/VemError.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <unordered_map>

namespace {

constexpr size_t kKandidaten = 10; // candidates shown per line
// Handed to ReadRegularFile when a file is opened: 512 << 20 is 536,870,912 bytes, or 512 MiB.
constexpr int64_t kMaxBestand = int64_t{512} << 20;

const char* const kTitel = "Antwoorden coderen";
const char* const kVensterKey = "Settings/CoderenVenster";
const char* const kKolomKey = "CoderenKolom/"; // + the header's hash: the column chosen for it
constexpr int kSmalVenster = 900;              // narrower than this the candidates go under the table
const char* const kOpenen = "Antwoorden openen";
const char* const kOpslaanAls = "Resultaat opslaan";
const char* const kKandidatenTitel = "Kandidaten";
const char* const kZoekTitel = "Gevonden voor \"%1\"";
const char* const kGeenTeControleren = "Er zijn geen regels meer te controleren.";

// A failed write told in Dutch by its cause ("... kan niet worden geschreven: de schijf is vol").
QString FailureText(const std::exception& failure) {
    if (const auto* error = dynamic_cast<const vemkern::VemError*>(&failure))
        return FailureTexts::Dutch(error->Number(), ToQt(error->Description()));
    return FailureTexts::Dutch(0, ToQt(failure.what()));
}
const char* const kOnopgeslagen =
    "Er zijn keuzes die nog niet zijn opgeslagen.\r\nWilt u het resultaat opslaan voordat het venster sluit?";

// Hands the widget back, so creating, naming and storing it fit in one expression.
template <class W> W* Named(W* widget, const char* naam) {
    widget->setObjectName(QString::fromLatin1(naam));
    return widget;
}

QString Nl(const char* tekst) {
    return QString::fromUtf8(tekst);
}

// The digit of a key press without modifiers (the keypad's too); -1 for any other key.
int DigitOf(const QKeyEvent& toets) {
    if ((toets.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return -1;
    return toets.key() >= Qt::Key_0 && toets.key() <= Qt::Key_9 ? toets.key() - Qt::Key_0 : -1;
}

// The threshold box would take Ctrl+V, Ctrl+Z and Ctrl+Y as text editing; the window pastes
// answer lines and undoes decisions there as everywhere but in the search box.
bool IsWindowCommandKey(const QEvent& event) {
    if (event.type() != QEvent::ShortcutOverride)
        return false;
    const auto& toets = static_cast<const QKeyEvent&>(event);
    return toets.matches(QKeySequence::Paste) || toets.matches(QKeySequence::Undo) ||
           toets.matches(QKeySequence::Redo);
}

// Return on the main keys and Enter on the keypad are different Qt keys. The keypad also sets its
// own modifier, which is masked out; Shift, Ctrl or Alt still make it no Enter.
bool IsEnter(const QKeyEvent& toets) {
    return (toets.key() == Qt::Key_Return || toets.key() == Qt::Key_Enter) &&
           (toets.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A column of a view: its widest typical text, and whether it is a long text that grows
// into the room there is and gives way when there is none (its whole text is shown elsewhere).
struct ColumnText {
    const char* voorbeeld;
    bool lang = false;
};

// Each column as wide as its widest typical text (its header's at least); the long ones
// share the room left and give way, the last one first, down to their header's width; the
// rest scrolls.
void FitColumnWidths(QHeaderView& kop, std::initializer_list<ColumnText> kolommen) {
    const QFontMetrics maat = kop.fontMetrics();
    std::vector<Coding::ColumnSpace> ruimte;
    std::vector<size_t> wijken;
    for (const ColumnText& kolom : kolommen) {
        const int nummer = static_cast<int>(ruimte.size());
        const QString koptekst =
            kop.model() ? kop.model()->headerData(nummer, Qt::Horizontal).toString() : QString();
        const int kopBreedte = maat.horizontalAdvance(koptekst) + 24;
        ruimte.push_back(
            {std::max(maat.horizontalAdvance(QString::fromUtf8(kolom.voorbeeld)) + 24, kopBreedte),
             kopBreedte, kolom.lang});
        if (kolom.lang)
            wijken.insert(wijken.begin(), ruimte.size() - 1);
    }
    const std::vector<int> breedtes = Coding::FittedWidths(ruimte, wijken, kop.viewport()->width());
    for (size_t i = 0; i < breedtes.size(); ++i)
        kop.resizeSection(static_cast<int>(i), breedtes[i]);
}

QString ShownPath(const QString& pad) {
    return QDir::toNativeSeparators(pad);
}

// A file opened in the window, as read on the worker pool (a large one takes a while):
// why it cannot be coded, or its lines and what the status line says of them.
struct OpenedFile {
    QString fout;
    std::vector<Coding::CodedLine> regels;
    QString melding;
    bool resultaat = false;        // a result saved before, whose decisions are kept
    std::vector<QString> kolommen; // a table's columns: the header's name (or "kolom N") and the first value
    std::vector<QString> koppen;   // the same names alone
    std::vector<QString> eerste;   // and the first values alone
    size_t kolom = 0;              // the one the answers came from
    QString kopSleutel;            // the header as its choice is remembered by; empty without one
    std::vector<size_t> behoud;    // the columns carried into the result
    std::vector<std::string> behoudenKoppen; // their names
};

// "2;0,3": the answers column and the columns carried, as a header's choice is remembered.
QString ColumnsChoiceText(size_t kolom, const std::vector<size_t>& behoud) {
    QStringList getallen;
    for (size_t i : behoud)
        getallen << QString::number(i);
    return QString::number(kolom) + QChar(';') + getallen.join(QChar(','));
}

std::optional<std::pair<size_t, std::vector<size_t>>> ColumnsChoiceOf(const QString& tekst, size_t kolommen) {
    const QStringList delen = tekst.split(QChar(';'));
    bool getal = false;
    const size_t kolom = delen.value(0).toULongLong(&getal);
    if (!getal || kolom >= kolommen)
        return std::nullopt;
    std::vector<size_t> behoud;
    for (const QString& deel : delen.value(1).split(QChar(','), Qt::SkipEmptyParts))
        if (const size_t i = deel.toULongLong(&getal); getal && i < kolommen)
            behoud.push_back(i);
    return std::pair(kolom, behoud);
}

// The carried columns' values beside each line, by the record the line came from.
void Carry(OpenedFile& uit, const Coding::AnswerTable& tabel, const std::vector<size_t>& behoud) {
    std::unordered_map<int32_t, const Delimited::Record*> perRegel;
    for (const Delimited::Record& record : tabel.records)
        perRegel.emplace(record.line, &record);
    for (size_t i : behoud)
        uit.behoudenKoppen.push_back(i < tabel.columns.size() ? tabel.columns[i]
                                                              : "kolom " + std::to_string(i + 1));
    for (Coding::CodedLine& regel : uit.regels) {
        const auto gevonden = perRegel.find(regel.regel);
        for (size_t i : behoud)
            regel.behouden.push_back(gevonden != perRegel.end() && i < gevonden->second->fields.size()
                                         ? gevonden->second->fields[i]
                                         : std::string());
    }
    uit.behoud = behoud;
}

// "opleiding (mbo 4 ict)" for each column of a table of more than one.
void DescribeColumns(OpenedFile& uit, const Coding::AnswerTable& tabel) {
    const size_t breedte = std::max(tabel.columns.size(),
                                    tabel.records.empty() ? size_t{0} : tabel.records.front().fields.size());
    if (breedte < 2)
        return;
    for (size_t i = 0; i < breedte; ++i) {
        const QString naam = i < tabel.columns.size() && !tabel.columns[i].empty()
                                 ? ToQtViewLine(tabel.columns[i])
                                 : Nl("kolom %1").arg(i + 1);
        const std::vector<std::string>& eerste =
            tabel.records.empty() ? std::vector<std::string>() : tabel.records.front().fields;
        uit.kolommen.push_back(i < eerste.size() ? Nl("%1 (%2)").arg(naam, ToQtViewLine(eerste[i])) : naam);
        uit.koppen.push_back(naam);
        uit.eerste.push_back(i < eerste.size() ? ToQtViewLine(eerste[i]) : QString());
    }
    if (tabel.header) {
        QString kop;
        for (const std::string& naam : tabel.columns)
            kop += ToQt(naam) + QChar(0x1F);
        uit.kopSleutel =
            QString::fromLatin1(QCryptographicHash::hash(kop.toUtf8(), QCryptographicHash::Sha1).toHex());
    }
}

OpenedFile ReadOpenedFile(const QString& pad, const Classification& c, std::optional<size_t> kolom,
                          const std::vector<size_t>& behoud) {
    OpenedFile uit;
    const std::optional<RegularFileContent> inhoud = ReadRegularFile(pad, kMaxBestand);
    if (!inhoud) {
        uit.fout = Nl("Het bestand kan niet worden gelezen:\r\n") + ShownPath(pad);
        return uit;
    }
    const std::string_view bytes(inhoud->bytes.constData(), static_cast<size_t>(inhoud->bytes.size()));
    if (const std::optional<std::string> reden = Coding::NotAnswersReason(bytes)) {
        uit.fout =
            Nl("Het bestand bevat geen antwoorden om te coderen: %1.\r\n").arg(ToQt(*reden)) + ShownPath(pad);
        return uit;
    }
    const Delimited::FileText tekst = Delimited::TextOfFile(bytes);
    if (Coding::IsResultText(tekst.text)) {
        Coding::ParsedResult resultaat = Coding::ParseResult(tekst.text, c);
        uit.regels = std::move(resultaat.lines);
        uit.behoudenKoppen = std::move(resultaat.carried);
        uit.melding = Nl("Resultaat geopend: de keuzes zijn behouden") +
                      ToQt(Coding::UnknownStatusText(resultaat)) + '.';
        uit.resultaat = true;
        return uit;
    }
    Coding::AnswerFile bestand = Coding::ReadAnswers(bytes, FromQt(QFileInfo(pad).fileName()),
                                                     kolom.value_or(Coding::kDefaultAnswerColumn));
    uit.kolom = bestand.column;
    uit.melding = ToQt(Coding::ReadingText(bestand));
    uit.regels = Coding::LinesOf(std::move(bestand.antwoorden));
    if (bestand.scheiding != Coding::Separator::None) {
        const Coding::AnswerTable tabel = Coding::TableOf(tekst.text, bestand.scheiding);
        DescribeColumns(uit, tabel);
        Carry(uit, tabel, behoud);
    }
    return uit;
}

// Which column holds the answers, asked before coding starts; the choice is remembered for
// tables with this header. Nothing when the user cancels.
std::optional<size_t> AskAnswerColumn(const OpenedFile& bestand) {
    const std::optional<size_t> kolom =
        Platform().AnswerColumnFor({bestand.koppen, bestand.eerste, bestand.kolom});
    if (!kolom || *kolom >= bestand.kolommen.size())
        return std::nullopt;
    if (!bestand.kopSleutel.isEmpty())
        UserStore().SetValue(QString::fromLatin1(kKolomKey) + bestand.kopSleutel,
                             ColumnsChoiceText(*kolom, {}));
    return kolom;
}

} // namespace

frmCoderen::frmCoderen(IMainFrame& main, const Classification& c, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , mMain(main)
    , mC(c) {
    setObjectName("frmCoderen");
    setAttribute(Qt::WA_DeleteOnClose);
    BuildControls();
    BuildMenus();
    SetKeyboardAccess();
    ApplyTitle();
    ShowCounts();
    PlaceOnScreen();
    // The book the user chose before, once the window stands.
    if (const QString boek = Coding::StoredBookPath(); !boek.isEmpty())
        QTimer::singleShot(0, this, [this, boek] { MErrorHandler::AtEventEdge([&] { UseBook(boek); }); });
}

// Where the user left the window, when that fits a screen now; else sized to its screen.
void frmCoderen::PlaceOnScreen() {
    std::vector<QRect> schermen;
    for (const QScreen* scherm : QGuiApplication::screens())
        schermen.push_back(scherm->availableGeometry());
    const std::optional<QRect> opgeslagen =
        ReadGeometry(UserStore().Value(QString::fromLatin1(kVensterKey)).toString().toStdString());
    const QRect plek = Coding::CodingWindowPlace(opgeslagen, screen()->availableGeometry(), schermen);
    resize(plek.size());
    move(plek.topLeft());
}

void frmCoderen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    splitter->setOrientation(width() < kSmalVenster ? Qt::Vertical : Qt::Horizontal);
}

void frmCoderen::FitColumns(const QObject& view) {
    if (&view == tblRegels->viewport())
        FitColumnWidths(*tblRegels->horizontalHeader(), {{"000000"},
                                                         {"wo-master farmacie klinisch", true},
                                                         {"000000"},
                                                         {"Opleidingsnummer"},
                                                         {"Wo-master farmacie, met", true},
                                                         {"Score"},
                                                         {"controleren"}});
    else
        FitColumnWidths(*lstKandidaten->header(), {{"10 \u2713"},
                                                   {"Score"},
                                                   {"VEM-code"},
                                                   {"Opleidingsnummer"},
                                                   {"Wo-master farmacie, met specialisatie", true},
                                                   {"farmacie, klinische (typfout)", true}});
}

// A look-up reads the classification, which the search window keeps beyond this window.
// It ends soon (the engine bounds its work per word), but must not outlive what it reads.
frmCoderen::~frmCoderen() {
    for (const BackgroundWork& werk : mZoekWerk)
        werk.Wait();
}

void frmCoderen::BuildControls() {
    auto* lagen = new QVBoxLayout(this);
    mnuBalk = Named(new QMenuBar(this), "mnuBalk");
    lagen->setMenuBar(mnuBalk);

    auto* boven = new QHBoxLayout;
    auto* lblDrempel = Named(new QLabel(Nl("&Drempel:"), this), "lblDrempel");
    spnDrempel = Named(new QSpinBox(this), "spnDrempel");
    spnDrempel->setRange(0, 100);
    spnDrempel->setValue(Coding::ReadThreshold());
    lblDrempel->setBuddy(spnDrempel);
    auto* lblNiveau = Named(new QLabel(Nl("&Beslissen op:"), this), "lblNiveau");
    cboNiveau = Named(new QComboBox(this), "cboNiveau");
    cboNiveau->addItem(Nl("VEM-code"), static_cast<int>(Coding::DecisionLevel::Code));
    cboNiveau->addItem(Nl("opleidingsnummer"), static_cast<int>(Coding::DecisionLevel::Opleiding));
    cboNiveau->setCurrentIndex(cboNiveau->findData(static_cast<int>(Coding::ReadLevel())));
    lblNiveau->setBuddy(cboNiveau);
    lblKolom = Named(new QLabel(Nl("Antwoorden uit &kolom:"), this), "lblKolom");
    cboKolom = Named(new QComboBox(this), "cboKolom");
    lblKolom->setBuddy(cboKolom);
    cboKolom->setAccessibleName(Nl("Antwoorden uit kolom"));
    cmdBehoud = Named(new QToolButton(this), "cmdBehoud");
    cmdBehoud->setText(Nl("&Meenemen"));
    cmdBehoud->setToolTip(Nl("Kolommen die vooraan in het resultaat komen, zoals een respondentnummer"));
    cmdBehoud->setPopupMode(QToolButton::InstantPopup);
    cmdBehoud->setMenu(new QMenu(cmdBehoud));
    cmdBehoud->hide();
    lblKolom->hide();
    cboKolom->hide();
    chkTeControleren = Named(new QCheckBox(Nl("Alleen te &controleren regels"), this), "chkTeControleren");
    chkGroepen = Named(new QCheckBox(Nl("&Gelijke antwoorden samen"), this), "chkGroepen");
    prgVoortgang = Named(new QProgressBar(this), "prgVoortgang");
    prgVoortgang->setFormat(Nl("%v van %m gecodeerd"));
    prgVoortgang->hide();
    cmdAnnuleren = Named(new QPushButton(Nl("Annuleren"), this), "cmdAnnuleren");
    cmdAnnuleren->hide();
    boven->addWidget(lblDrempel);
    boven->addWidget(spnDrempel);
    boven->addWidget(lblNiveau);
    boven->addWidget(cboNiveau);
    boven->addWidget(lblKolom);
    boven->addWidget(cboKolom, 1);
    boven->addWidget(cmdBehoud);
    boven->addStretch(1);
    lagen->addLayout(boven);
    auto* tweede = new QHBoxLayout;
    tweede->addWidget(chkTeControleren);
    tweede->addWidget(chkGroepen);
    tweede->addStretch(1);
    tweede->addWidget(prgVoortgang, 2);
    tweede->addWidget(cmdAnnuleren);
    lagen->addLayout(tweede);

    splitter = Named(new QSplitter(Qt::Horizontal, this), "splitter");
    tblRegels = Named(new QTableView(splitter), "tblRegels");
    mModel = new CodingModel(mC, this);
    tblRegels->setModel(mModel);
    tblRegels->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblRegels->setSelectionMode(QAbstractItemView::SingleSelection);
    tblRegels->setWordWrap(false);
    tblRegels->verticalHeader()->hide();
    tblRegels->verticalHeader()->setDefaultSectionSize(tblRegels->fontMetrics().height() + 6);
    tblRegels->horizontalHeader()->setStretchLastSection(false);
    tblRegels->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    tblRegels->setSortingEnabled(true);

    fraKandidaten = Named(new QGroupBox(Nl(kKandidatenTitel), splitter), "fraKandidaten");
    auto* rechts = new QVBoxLayout(fraKandidaten);
    lstKandidaten = Named(new QTreeWidget(fraKandidaten), "lstKandidaten");
    lstKandidaten->setRootIsDecorated(false);
    lstKandidaten->setUniformRowHeights(true);
    lstKandidaten->setHeaderLabels(
        {Nl("Nr"), Nl("Score"), Nl("VEM-code"), Nl("Opleidingsnummer"), Nl("Naam"), Nl("Overeenkomst")});
    lstKandidaten->header()->setStretchLastSection(false);
    txtAntwoord = Named(new QPlainTextEdit(fraKandidaten), "txtAntwoord");
    txtAntwoord->setReadOnly(true);
    txtAntwoord->setFocusPolicy(Qt::ClickFocus);
    txtAntwoord->setFixedHeight(txtAntwoord->fontMetrics().lineSpacing() * 3 + 12);
    txtAntwoord->setAccessibleName(Nl("Antwoord"));
    auto* lblZoeken = Named(new QLabel(Nl("&Zoeken in de classificatie:"), fraKandidaten), "lblZoeken");
    txtZoeken = Named(new QLineEdit(fraKandidaten), "txtZoeken");
    txtZoeken->setClearButtonEnabled(true);
    lblZoeken->setBuddy(txtZoeken);
    rechts->addWidget(txtAntwoord);
    rechts->addWidget(lstKandidaten, 1);
    rechts->addWidget(lblZoeken);
    rechts->addWidget(txtZoeken);
    splitter->addWidget(tblRegels);
    splitter->addWidget(fraKandidaten);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    lagen->addWidget(splitter, 1);

    lblStatus = Named(new QLabel(this), "lblStatus");
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setSizePolicy(QSizePolicy::Ignored,
                             QSizePolicy::Preferred); // a long message is no minimum width
    lagen->addWidget(lblStatus);

    connect(spnDrempel, &QSpinBox::valueChanged, this,
            [this](int drempel) { MErrorHandler::AtEventEdge([&] { ThresholdChanged(drempel); }); });
    connect(cboKolom, &QComboBox::activated, this,
            [this](int kolom) { MErrorHandler::AtEventEdge([&] { ColumnChanged(kolom); }); });
    connect(cboNiveau, &QComboBox::currentIndexChanged, this,
            [this] { MErrorHandler::AtEventEdge([&] { LevelChanged(); }); });
    connect(chkGroepen, &QCheckBox::toggled, this,
            [this](bool aan) { MErrorHandler::AtEventEdge([&] { GroupedChanged(aan); }); });
    connect(chkTeControleren, &QCheckBox::toggled, this,
            [this](bool aan) { MErrorHandler::AtEventEdge([&] { OnlyToCheckChanged(aan); }); });
    connect(cmdAnnuleren, &QPushButton::clicked, this,
            [this] { MErrorHandler::AtEventEdge([&] { Cancel(); }); });
    connect(tblRegels->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { MErrorHandler::AtEventEdge([&] { ShowCandidates(); }); });
    connect(txtZoeken, &QLineEdit::returnPressed, this,
            [this] { MErrorHandler::AtEventEdge([&] { ShowSearchResults(); }); });
    tblRegels->installEventFilter(this);
    lstKandidaten->installEventFilter(this);
    spnDrempel->installEventFilter(this);
    tblRegels->viewport()->installEventFilter(this);
    lstKandidaten->viewport()->installEventFilter(this);
}

// Every command with its shortcut in the menus; Enter and the digits act in the table and
// the candidate list, where they are no text to type.
void frmCoderen::BuildMenus() {
    auto voeg = [this](QMenu* menu, const char* naam, const char* tekst, const QKeySequence& toets,
                       auto&& handler) {
        QAction* action = menu->addAction(Nl(tekst));
        action->setObjectName(QString::fromLatin1(naam));
        if (!toets.isEmpty())
            action->setShortcut(toets);
        connect(action, &QAction::triggered, this, [handler] { MErrorHandler::AtEventEdge(handler); });
        return action;
    };
    QMenu* bestand = Named(mnuBalk->addMenu(Nl("&Bestand")), "mnuCodBestand");
    voeg(bestand, "mnuCodOpenen", "&Openen\u2026", QKeySequence::Open, [this] { OpenCommand(); });
    voeg(bestand, "mnuCodPlakken", "Regels &plakken", QKeySequence::Paste, [this] { PasteCommand(); });
    bestand->addSeparator();
    voeg(bestand, "mnuCodOpslaan", "Op&slaan", QKeySequence::Save, [this] { Save(); });
    voeg(bestand, "mnuCodOpslaanAls", "Opslaan &als\u2026", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         [this] { SaveAs(); });
    voeg(bestand, "mnuCodAntwoordenboek", "Ant&woordenboek\u2026", {}, [this] { ChooseBookCommand(); });
    voeg(bestand, "mnuCodLeren", "Resultaat in antwoordenboek op&nemen\u2026", {},
         [this] { LearnResultCommand(); });
    bestand->addSeparator();
    voeg(bestand, "mnuCodSluiten", "S&luiten", QKeySequence(Qt::CTRL | Qt::Key_W), [this] { close(); });

    QMenu* bewerken = Named(mnuBalk->addMenu(Nl("Be&werken")), "mnuCodBewerken");
    mnuOngedaan =
        voeg(bewerken, "mnuCodOngedaan", "&Ongedaan maken", QKeySequence::Undo, [this] { UndoDecision(); });
    mnuOpnieuw = voeg(bewerken, "mnuCodOpnieuw", "O&pnieuw", QKeySequence(Qt::CTRL | Qt::Key_Y),
                      [this] { RedoDecision(); });
    ShowUndoState();

    QMenu* coderen = Named(mnuBalk->addMenu(Nl("&Coderen")), "mnuCodCoderen");
    voeg(coderen, "mnuCodKiezen", "Kandidaat &kiezen\tEnter, 1\u20139", {}, [this] {
        const int huidig = lstKandidaten->currentIndex().isValid() ? lstKandidaten->currentIndex().row() : 0;
        PickCandidate(huidig);
    });
    voeg(coderen, "mnuCodGeen", "&Geen opleiding\t0", {}, [this] { PickNone(); });
    voeg(coderen, "mnuCodVolgende", "&Volgende te controleren", QKeySequence(Qt::Key_F3),
         [this] { GoToNextToCheck(); });
    voeg(coderen, "mnuCodSteekproef", "&Steekproef controleren\u2026", {}, [this] { SampleCommand(); });
    coderen->addSeparator();
    mnuAlleenTeControleren = voeg(coderen, "mnuCodAlleenTeControleren", "Alleen te c&ontroleren regels",
                                  QKeySequence(Qt::CTRL | Qt::Key_L), [] {});
    mnuAlleenTeControleren->setCheckable(true);
    connect(mnuAlleenTeControleren, &QAction::toggled, chkTeControleren, &QCheckBox::setChecked);
    connect(chkTeControleren, &QCheckBox::toggled, mnuAlleenTeControleren, &QAction::setChecked);
    mnuGroepen = voeg(coderen, "mnuCodGroepen", "&Gelijke antwoorden samen",
                      QKeySequence(Qt::CTRL | Qt::Key_G), [] {});
    mnuGroepen->setCheckable(true);
    connect(mnuGroepen, &QAction::toggled, chkGroepen, &QCheckBox::setChecked);
    connect(chkGroepen, &QCheckBox::toggled, mnuGroepen, &QAction::setChecked);
    voeg(coderen, "mnuCodZoeken", "&Zoeken in de classificatie", QKeySequence::Find, [this] {
        txtZoeken->setFocus(Qt::ShortcutFocusReason);
        txtZoeken->selectAll();
    });
    mnuAfbreken = voeg(coderen, "mnuCodAfbreken", "Coderen &afbreken", QKeySequence(Qt::Key_Escape),
                       [this] { Cancel(); });
    mnuAfbreken->setEnabled(false);
}

// Tab follows the reading order; a screen reader names each control and says what it is for.
void frmCoderen::SetKeyboardAccess() {
    QWidget* volgorde[] = {spnDrempel,    cboNiveau, chkTeControleren, tblRegels,
                           lstKandidaten, txtZoeken, cmdAnnuleren};
    for (size_t i = 1; i < std::size(volgorde); ++i)
        QWidget::setTabOrder(volgorde[i - 1], volgorde[i]);
    spnDrempel->setAccessibleName(Nl("Drempel"));
    spnDrempel->setAccessibleDescription(Nl("Antwoorden met een score vanaf de drempel, duidelijk voor op de "
                                            "volgende, worden automatisch gecodeerd"));
    cboNiveau->setAccessibleName(Nl("Beslissen op"));
    cboNiveau->setAccessibleDescription(
        Nl("Bij de VEM-code telt als volgende de beste kandidaat met een andere VEM-code; bij het "
           "opleidingsnummer de tweede kandidaat"));
    chkTeControleren->setAccessibleDescription(Nl("Toont alleen de regels met de status controleren"));
    tblRegels->setAccessibleName(Nl("Antwoorden"));
    tblRegels->setAccessibleDescription(Nl("Enter of 1 tot 9 kiest een kandidaat, 0 geen opleiding, F3 gaat "
                                           "naar de volgende te controleren regel"));
    lstKandidaten->setAccessibleName(Nl(kKandidatenTitel));
    lstKandidaten->setAccessibleDescription(Nl("Enter of 1 tot 9 kiest een kandidaat voor de huidige regel"));
    txtZoeken->setAccessibleName(Nl("Zoeken in de classificatie"));
    txtZoeken->setAccessibleDescription(
        Nl("Enter zoekt op gelijkenis; de gevonden opleidingen komen in de kandidaten"));
    prgVoortgang->setAccessibleName(Nl("Voortgang van het coderen"));
    cmdAnnuleren->setAccessibleDescription(Nl("Breekt het coderen af; de gecodeerde regels blijven"));
    lblStatus->setAccessibleName(Nl("Status"));
}

void frmCoderen::ApplyTitle() {
    const QString titel = Nl(kTitel);
    const QString bestand = mResultaatPad.isEmpty() ? mBron : mResultaatPad;
    setWindowTitle(bestand.isEmpty() ? titel : titel + QStringLiteral(" - ") + QFileInfo(bestand).fileName());
    setAccessibleName(windowTitle());
}

// ---- reading answers -------------------------------------------------------------------

void frmCoderen::OpenCommand() {
    if (mbOnopgeslagen && !AskToSave())
        return;
    const std::optional<QString> pad = Platform().OpenFileName(
        {kOpenen,
         {{"Antwoorden en resultaten (*.txt *.csv *.tsv)", "*.txt *.csv *.tsv"}, {"Alle bestanden (*)", "*"}},
         StartFolderFor(DialogFolders::Kind::Answers)});
    if (!pad)
        return;
    RememberFolderOf(DialogFolders::Kind::Answers, *pad);
    OpenFile(*pad);
}

bool frmCoderen::OpenFile(const QString& pad) {
    return OpenFile(pad, Coding::kDefaultAnswerColumn, {});
}

// A table whose header had its columns chosen before (at opening, not when the user chooses
// now) is read with that choice.
bool frmCoderen::OpenFile(const QString& pad, size_t gevraagd, const std::vector<size_t>& behoud) {
    OpenedFile bestand = PaintedWait(*this).Run([&] { return ReadOpenedFile(pad, mC, gevraagd, behoud); });
    const bool bijOpenen = gevraagd == Coding::kDefaultAnswerColumn && behoud.empty();
    if (bestand.fout.isEmpty() && bestand.kolommen.size() > 1 && bijOpenen) {
        const auto keuze =
            bestand.kopSleutel.isEmpty()
                ? std::nullopt
                : ColumnsChoiceOf(
                      UserStore().Value(QString::fromLatin1(kKolomKey) + bestand.kopSleutel).toString(),
                      bestand.kolommen.size());
        if (keuze && (keuze->first != bestand.kolom || !keuze->second.empty()))
            bestand =
                PaintedWait(*this).Run([&] { return ReadOpenedFile(pad, mC, keuze->first, keuze->second); });
        else if (!keuze) {
            const std::optional<size_t> kolom = AskAnswerColumn(bestand);
            if (!kolom)
                return false;
            if (*kolom != bestand.kolom)
                bestand = PaintedWait(*this).Run([&] { return ReadOpenedFile(pad, mC, *kolom, {}); });
        }
    }
    if (!bestand.fout.isEmpty()) {
        ShowMessage(bestand.fout, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    mKopSleutel = bestand.kopSleutel;
    mBehoudenKoppen = std::move(bestand.behoudenKoppen);
    mBehoud = bestand.behoud;
    if (bestand.resultaat)
        mResultaatPad = pad;
    else
        mResultaatPad.clear();
    LoadLines(std::move(bestand.regels), pad, bestand.melding);
    ShowColumns(bestand.kolommen, bestand.kolom);
    return true;
}

void frmCoderen::LoadLines(std::vector<Coding::CodedLine> regels, const QString& bron,
                           const QString& melding) {
    StopCoding();
    mModel->SetLines(std::move(regels));
    mGeschiedenis.Clear();
    ShowUndoState();
    mBron = bron;
    mbOnopgeslagen = false;
    ApplyTitle();
    mBestandMelding = melding;
    StartCoding(true);
    if (mModel->rowCount() > 0)
        SelectLine(0);
    ShowCounts();
}

void frmCoderen::PasteCommand() {
    PasteLines(QGuiApplication::clipboard()->text());
}

void frmCoderen::PasteLines(const QString& tekst) {
    const std::vector<Coding::Answer> antwoorden =
        Coding::PastedAnswers(FromQt(tekst), mModel->Lines().empty() ? 1 : mModel->Lines().back().regel + 1);
    if (antwoorden.empty())
        return;
    UserActed();
    StopCoding();
    const bool leeg = mModel->Lines().empty();
    mModel->AppendLines(Coding::LinesOf(antwoorden));
    StartCoding(false);
    if (leeg)
        SelectLine(0);
    ShowStatus(
        (antwoorden.size() == 1 ? Nl("1 regel geplakt.") : Nl("%1 regels geplakt.").arg(antwoorden.size())));
}

// ---- coding on the workers ----------------------------------------------------------------

// The classification's matching index, made at its first use on the worker pool while the
// window waits painted (it takes a while for a large classification).
const Matching::MatchIndex& frmCoderen::Index() {
    if (!mIndex)
        mIndex = PaintedWait(*this).Run([this] { return &Matching::IndexOf(mC); });
    return *mIndex;
}

// The lines not coded yet; with ookGecodeerd also the engine's lines (of a result opened
// again), which keep what they show until coded anew.
void frmCoderen::StartCoding(bool ookGecodeerd) {
    std::vector<Coding::CodingRun::Job> werk;
    const std::vector<uint8_t> uitBoek = ApplyBook();
    const std::vector<Coding::CodedLine>& regels = mModel->Lines();
    for (size_t plek = 0; plek < regels.size(); ++plek)
        if (!uitBoek[plek] && !regels[plek].doorPersoon &&
            (ookGecodeerd || regels[plek].status == Coding::LineStatus::Open))
            werk.push_back({plek, regels[plek].antwoord});
    if (werk.empty())
        return;
    Index();
    mRun =
        std::make_unique<Coding::CodingRun>(mC, std::move(werk), spnDrempel->value(), Level(), 0,
                                            Coding::CodingRun::HandOverHook{}, [this] { AskToTakeCoded(); });
    prgVoortgang->setRange(0, static_cast<int>(mRun->Count()));
    prgVoortgang->setValue(0);
    prgVoortgang->show();
    cmdAnnuleren->show();
    ShowCancelState();
}

// On a worker's thread: one take at a time waits in the window's queue, however many batches
// come meanwhile. The run ends its workers before it goes, and the window ends the run first.
void frmCoderen::AskToTakeCoded() {
    if (mOphaalGevraagd.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            mOphaalGevraagd = false;
            MErrorHandler::AtEventEdge([&] { TakeCoded(); });
        },
        Qt::QueuedConnection);
}

void frmCoderen::TakeCoded() {
    if (!mRun)
        return;
    // The bar still holds the count of the previous tick, so this tells whether anything was
    // finished since. Without news the counts are not rewritten, and a message in the status line
    // stays readable.
    const bool nieuw = mRun->Finished() > static_cast<size_t>(prgVoortgang->value());
    ApplyCoded(mRun->Take());
    prgVoortgang->setValue(static_cast<int>(mRun->Finished()));
    // Lines finished after the Take above are not lost: FinishCoding calls StopCoding, which takes
    // once more.
    if (mRun->IsDone())
        FinishCoding();
    else if (nieuw)
        ShowCounts();
}

// A person's decision made meanwhile stays.
void frmCoderen::ApplyCoded(std::vector<Coding::CodingRun::Done>&& gedaan) {
    const int32_t drempel = spnDrempel->value();
    std::vector<Coding::CodedLine>& regels = mModel->LinesToChange();
    for (Coding::CodingRun::Done& klaar : gedaan) {
        Coding::CodedLine& regel = regels[klaar.plek];
        if (regel.doorPersoon)
            continue;
        regel.status = klaar.regel.status;
        regel.opleiding = klaar.regel.opleiding;
        regel.score = klaar.regel.score;
        regel.tweede = klaar.regel.tweede;
        Coding::Redecide(regel, drempel); // the threshold may have moved meanwhile
    }
    if (!gedaan.empty())
        mModel->Changed();
}

void frmCoderen::FinishCoding() {
    const Coding::CodingRun::Failures fouten = mRun->FailuresSoFar();
    StopCoding();
    if (mModel->OnlyToCheck())
        RefilterKeepingCurrent();
    if (fouten.aantal > 0)
        ShowMessage(
            (fouten.aantal == 1
                 ? Nl("1 regel kon niet worden gecodeerd en staat nog open:")
                 : Nl("%1 regels konden niet worden gecodeerd en staan nog open:").arg(fouten.aantal)) +
                QStringLiteral("\r\n") + ToQt(fouten.eerste),
            MsgButtons::Ok, MsgIcon::Exclamation);
}

void frmCoderen::RefilterKeepingCurrent() {
    // Read before the refilter, because a model reset makes the view lose its current row. Passing
    // the line along keeps it shown whatever its status, so it can be selected again.
    const std::optional<size_t> huidig = CurrentLine();
    mModel->Refilter(huidig);
    if (huidig)
        SelectLine(*huidig);
}

void frmCoderen::CancelCoding() {
    if (!mRun)
        return;
    StopCoding();
    // StopCoding has just put the counts in the status line, so the message reads as "Coderen
    // afgebroken; " followed by those counts.
    ShowStatus(Nl("Coderen afgebroken; ") + lblStatus->text());
}

// Esc: stops the run and drops the candidates still being looked up.
void frmCoderen::Cancel() {
    UserActed();
    if (mbZoekt) {
        DropLookUp();
        fraKandidaten->setTitle(Nl(kKandidatenTitel));
        ShowStatus(Nl("Zoeken naar kandidaten afgebroken."));
    }
    CancelCoding();
}

void frmCoderen::ShowCancelState() {
    mnuAfbreken->setEnabled(mRun != nullptr || mbZoekt);
}

void frmCoderen::StopCoding() {
    if (!mRun)
        return;
    mRun->Stop();
    ApplyCoded(mRun->Take());
    mRun.reset();
    prgVoortgang->hide();
    cmdAnnuleren->hide();
    ShowCancelState();
    ShowCounts();
}

void frmCoderen::ThresholdChanged(int drempel) {
    UserActed();
    Coding::StoreThreshold(drempel);
    Coding::ApplyThreshold(mModel->LinesToChange(), drempel);
    mModel->Changed();
    ShowCounts();
}

void frmCoderen::ShowColumns(const std::vector<QString>& kolommen, size_t kolom) {
    cboKolom->clear();
    for (const QString& kolomTekst : kolommen)
        cboKolom->addItem(kolomTekst);
    cboKolom->setCurrentIndex(static_cast<int>(kolom));
    cboKolom->setVisible(kolommen.size() > 1);
    lblKolom->setVisible(kolommen.size() > 1);
    cmdBehoud->menu()->clear();
    for (size_t i = 0; i < kolommen.size(); ++i) {
        QAction* actie = cmdBehoud->menu()->addAction(kolommen[i]);
        actie->setCheckable(true);
        actie->setChecked(std::find(mBehoud.begin(), mBehoud.end(), i) != mBehoud.end());
        // queued: reading the file again makes the menu anew, this action with it
        connect(
            actie, &QAction::toggled, this, [this] { MErrorHandler::AtEventEdge([&] { CarriedChanged(); }); },
            Qt::QueuedConnection);
    }
    cmdBehoud->setVisible(kolommen.size() > 1);
}

void frmCoderen::RememberColumns(size_t kolom, const std::vector<size_t>& behoud) {
    if (!mKopSleutel.isEmpty())
        UserStore().SetValue(QString::fromLatin1(kKolomKey) + mKopSleutel, ColumnsChoiceText(kolom, behoud));
}

// Columns carried into the result (an id to join it back on): read again with them.
void frmCoderen::CarriedChanged() {
    if (mBron.isEmpty() || (mbOnopgeslagen && !AskToSave()))
        return;
    std::vector<size_t> behoud;
    const QList<QAction*> acties = cmdBehoud->menu()->actions();
    for (qsizetype i = 0; i < acties.size(); ++i)
        if (acties[i]->isChecked())
            behoud.push_back(static_cast<size_t>(i));
    const size_t kolom = static_cast<size_t>(std::max(0, cboKolom->currentIndex()));
    RememberColumns(kolom, behoud);
    OpenFile(mBron, kolom, behoud);
}

// Another column of the table holds the answers: read again from it, and remembered for
// tables with this header.
void frmCoderen::ColumnChanged(int kolom) {
    if (kolom < 0 || mBron.isEmpty() || (mbOnopgeslagen && !AskToSave()))
        return;
    RememberColumns(static_cast<size_t>(kolom), mBehoud);
    OpenFile(mBron, static_cast<size_t>(kolom), mBehoud);
}

// The engine's lines are coded anew at the other level (what a person decided stays).
void frmCoderen::LevelChanged() {
    UserActed();
    Coding::StoreLevel(Level());
    StopCoding();
    StartCoding(true);
    ShowCounts();
}

Coding::DecisionLevel frmCoderen::Level() const {
    return static_cast<Coding::DecisionLevel>(cboNiveau->currentData().toInt());
}

void frmCoderen::GroupedChanged(bool aan) {
    const std::optional<size_t> huidig = CurrentLine();
    mModel->SetGrouped(aan, huidig);
    if (huidig && mModel->RowOf(*huidig) >= 0)
        SelectLine(*huidig);
    else if (mModel->rowCount() > 0)
        SelectLine(*mModel->LineAt(0));
}

void frmCoderen::OnlyToCheckChanged(bool aan) {
    const std::optional<size_t> huidig = CurrentLine();
    // The current line is held in the filtered view even if it needs no check, so the user keeps
    // their place. Without a current line the first row shown is selected.
    mModel->SetOnlyToCheck(aan, huidig);
    if (huidig && mModel->RowOf(*huidig) >= 0)
        SelectLine(*huidig);
    else if (mModel->rowCount() > 0)
        SelectLine(*mModel->LineAt(0));
}

// ---- the current line and its candidates --------------------------------------------------

std::optional<size_t> frmCoderen::CurrentLine() const {
    // Without a current index the row is -1, for which LineAt gives nothing.
    return mModel->LineAt(tblRegels->currentIndex().row());
}

// Takes a place in the full list, not a row, and does nothing when the filter hides that line.
// Making another row current also brings up its candidates, through the currentRowChanged
// connection.
void frmCoderen::SelectLine(size_t plek) {
    const int row = mModel->RowOf(plek);
    if (row < 0)
        return;
    const QModelIndex index = mModel->index(row, CodingModel::Antwoord);
    tblRegels->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
    tblRegels->scrollTo(index);
}

void frmCoderen::ShowCandidates() {
    const std::optional<size_t> plek = CurrentLine();
    if (!plek) {
        txtAntwoord->clear();
        DropLookUp();
        mKandidaten.clear();
        FillCandidateList(Nl(kKandidatenTitel));
        return;
    }
    const std::string antwoord = mModel->Line(*plek).antwoord;
    txtAntwoord->setPlainText(ToQtViewLine(antwoord));
    LookUp(antwoord, Nl(kKandidatenTitel), [this, antwoord] {
        if (!mBoekOpzoeken)
            return;
        mUitBoek = Coding::PutBookFirst(mKandidaten, *mBoekOpzoeken, antwoord, kKandidaten);
        if (mUitBoek > 0)
            FillCandidateList(Nl(kKandidatenTitel));
    });
}

// The search window's ranked search at the root, for a line no candidate fits.
void frmCoderen::ShowSearchResults() {
    const QString getypt = txtZoeken->text();
    LookUp(FromQtExact(getypt).value_or(std::string()), Nl(kZoekTitel).arg(getypt), [this, getypt] {
        if (mKandidaten.empty())
            ShowStatus(Nl("Niets gevonden voor \"%1\".").arg(getypt));
        else if (txtZoeken->hasFocus())
            lstKandidaten->setFocus(Qt::OtherFocusReason);
    });
}

// The candidates are ranked on the worker pool, so that no answer (a word of 64 KiB
// included) holds the window; each look-up has a number, and an answer that arrives after a
// newer one was asked for, or after Esc, is dropped instead of waited for.
void frmCoderen::LookUp(std::string tekst, const QString& titel, std::function<void()> daarna) {
    const uint64_t vraag = ++mVraag;
    const Matching::MatchIndex* index = &Index();
    mbZoekt = true;
    mKandidaten.clear();
    mUitBoek = 0;
    FillCandidateList(Nl("%1 (zoeken\u2026)").arg(titel));
    ShowCancelState();
    auto beantwoord = [this, vraag](auto&& toon) {
        if (vraag != mVraag)
            return;
        mbZoekt = false;
        ShowCancelState();
        MErrorHandler::AtEventEdge(toon);
    };
    std::erase_if(mZoekWerk, [](const BackgroundWork& werk) { return !werk.IsRunning(); });
    mZoekWerk.push_back(RunThen(
        *this,
        [index, tekst = std::move(tekst)] {
            return index->Rank(tekst, {kKandidaten, {}});
        },
        [this, beantwoord, titel, daarna](std::vector<Matching::Candidate> gevonden) {
            beantwoord([&] {
                mKandidaten = std::move(gevonden);
                FillCandidateList(titel);
                daarna();
            });
        },
        [this, beantwoord, titel](const std::exception_ptr& fout) {
            beantwoord([&] {
                FillCandidateList(titel);
                std::rethrow_exception(fout);
            });
        }));
}

void frmCoderen::DropLookUp() {
    ++mVraag;
    mbZoekt = false;
    ShowCancelState();
}

void frmCoderen::FillCandidateList(const QString& titel) {
    using Field = vemkern::CSynoniemList::Field;
    fraKandidaten->setTitle(titel);
    lstKandidaten->clear();
    // The candidate a person chose for the current line is marked.
    const std::optional<size_t> plek = CurrentLine();
    const int32_t gekozen = plek && mModel->Line(*plek).status == Coding::LineStatus::Gekozen
                                ? mModel->Line(*plek).opleiding
                                : -1;
    for (size_t i = 0; i < mKandidaten.size(); ++i) {
        const Matching::Candidate& kandidaat = mKandidaten[i];
        auto veld = [&](Field f) {
            return ToQtViewLine(mC.moSynoniemList.View(kandidaat.education + 1, f));
        };
        auto* item = new QTreeWidgetItem(
            lstKandidaten, {QString::number(i + 1), QString::number(kandidaat.score), veld(Field::SynVEMCode),
                            veld(Field::Opleidingsnummer), veld(Field::Naam),
                            i < mUitBoek ? ToQtViewLine(Coding::kFromBook)
                                         : ToQtViewLine(Coding::MatchedText(mC, kandidaat))});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(4, item->text(4));
        item->setToolTip(5, item->text(5));
        if (kandidaat.education == gekozen) {
            item->setText(0, Nl("%1 \u2713").arg(i + 1));
            item->setToolTip(0, Nl("Gekozen"));
            QFont vet = item->font(0);
            vet.setBold(true);
            for (int kolom = 0; kolom < lstKandidaten->columnCount(); ++kolom)
                item->setFont(kolom, vet);
        }
    }
    if (lstKandidaten->topLevelItemCount() > 0)
        lstKandidaten->setCurrentItem(lstKandidaten->topLevelItem(0));
}

// ---- decisions -------------------------------------------------------------------------

// While the candidates are still looked up, Enter takes the best the engine coded the line
// with, as the table shows it; a digit waits for the list.
void frmCoderen::PickCandidate(int n) {
    const std::optional<size_t> plek = CurrentLine();
    if (!plek || n < 0)
        return;
    std::optional<Matching::Candidate> kandidaat;
    if (static_cast<size_t>(n) < mKandidaten.size())
        kandidaat = mKandidaten[static_cast<size_t>(n)];
    else if (const Coding::CodedLine& regel = mModel->Line(*plek);
             mbZoekt && n == 0 && !regel.doorPersoon && regel.opleiding >= 0)
        kandidaat = Matching::Candidate{regel.opleiding, regel.score, {}};
    if (!kandidaat) {
        if (mbZoekt)
            ShowStatus(Nl("De kandidaten worden nog gezocht."));
        return;
    }
    Decided(*plek, [&](Coding::CodedLine& regel) { Coding::Choose(regel, *kandidaat); });
}

void frmCoderen::PickNone() {
    if (const std::optional<size_t> plek = CurrentLine())
        Decided(*plek, [](Coding::CodedLine& regel) { Coding::ChooseNone(regel); });
}

// A decision is for every line with the same answer, as one step to undo.
void frmCoderen::Decided(size_t plek, const std::function<void(Coding::CodedLine&)>& beslis) {
    UserActed();
    const std::vector<size_t>& gelijk = mModel->Groups().LinesLike(plek);
    const int32_t voor = mModel->Line(plek).opleiding;
    mGeschiedenis.Decide(mModel->LinesToChange(), gelijk, beslis);
    mModel->Changed();
    mbOnopgeslagen = true;
    ShowUndoState();
    ShowCounts();
    if (SampleChecked(plek, voor))
        return;
    GoToNextToCheck();
    ShowStatus(ToQt(Coding::GroupDecisionText(mModel->Line(plek).status, gelijk.size())) +
               QStringLiteral("; ") + lblStatus->text());
}

void frmCoderen::UndoDecision() {
    ShowStep(mGeschiedenis.Undo(mModel->LinesToChange()), "Ongedaan gemaakt");
}

void frmCoderen::RedoDecision() {
    ShowStep(mGeschiedenis.Redo(mModel->LinesToChange()), "Opnieuw gedaan");
}

// The lines a step gave back to the engine are decided at the threshold as it is now, and
// coded again when they were not coded yet.
void frmCoderen::ShowStep(const std::optional<Coding::DecisionStep>& stap, const char* wat) {
    if (!stap)
        return;
    UserActed();
    bool open = false;
    for (const Coding::DecisionStep::Change& wijziging : stap->changes) {
        Coding::CodedLine& regel = mModel->LinesToChange()[wijziging.plek];
        Coding::Redecide(regel, spnDrempel->value());
        open = open || (!regel.doorPersoon && regel.status == Coding::LineStatus::Open);
    }
    mModel->Changed();
    mbOnopgeslagen = true;
    ShowUndoState();
    if (open) {
        StopCoding();
        StartCoding(false);
    }
    const size_t eerste = stap->changes.front().plek;
    if (mModel->RowOf(eerste) < 0)
        mModel->Refilter(eerste);
    SelectLine(eerste);
    ShowCounts();
    const size_t n = stap->changes.size();
    ShowStatus(Nl(wat) +
               (n == 1 ? Nl(" voor 1 regel; ") : Nl(" voor %1 regels; ").arg(ToQt(Coding::GroupedCount(n)))) +
               lblStatus->text());
}

void frmCoderen::ShowUndoState() {
    mnuOngedaan->setEnabled(mGeschiedenis.CanUndo());
    mnuOpnieuw->setEnabled(mGeschiedenis.CanRedo());
}

void frmCoderen::GoToNextToCheck() {
    const std::optional<size_t> volgende = Coding::NextToCheck(mModel->Lines(), CurrentLine());
    if (!volgende) {
        ShowStatus(Nl(kGeenTeControleren) + ' ' + lblStatus->text());
        return;
    }
    // A line can have come up for checking after the filter was applied and so have no row yet.
    // Refiltering with it held makes sure that it gets one.
    if (mModel->RowOf(*volgende) < 0)
        mModel->Refilter(*volgende);
    SelectLine(*volgende);
    // Also after a pick in the candidate list, so the keys work on the table again.
    tblRegels->setFocus(Qt::OtherFocusReason);
}

bool frmCoderen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize &&
        (watched == tblRegels->viewport() || watched == lstKandidaten->viewport()))
        FitColumns(*watched);
    if (watched == spnDrempel && IsWindowCommandKey(*event)) {
        event->ignore();
        return true;
    }
    if ((watched != tblRegels && watched != lstKandidaten) || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto& toets = static_cast<const QKeyEvent&>(*event);
    const int cijfer = DigitOf(toets);
    if (cijfer < 0 && !IsEnter(toets))
        return false;
    MErrorHandler::AtEventEdge([&] {
        if (cijfer == 0)
            PickNone();
        else if (cijfer > 0)
            PickCandidate(cijfer - 1);
        else
            PickCandidate(lstKandidaten->currentIndex().isValid() ? lstKandidaten->currentIndex().row() : 0);
    });
    return true;
}

// ---- status --------------------------------------------------------------------------------

void frmCoderen::ShowCounts() {
    const QString aantallen = ToQt(Coding::CountsText(Coding::CountLines(mModel->Lines()))) +
                              QStringLiteral("; ") + ToQt(Coding::LevelDescription(Level()));
    ShowStatus(mBestandMelding.isEmpty() ? aantallen : mBestandMelding + QChar(' ') + aantallen);
}

// What was said of the file read stays in the status bar until the user does something.
void frmCoderen::UserActed() {
    mBestandMelding.clear();
}

void frmCoderen::ShowStatus(const QString& tekst) {
    lblStatus->setText(tekst);
}

QString frmCoderen::StatusText() const {
    return lblStatus->text();
}

// ---- saving --------------------------------------------------------------------------------

bool frmCoderen::Save() {
    if (mResultaatPad.isEmpty())
        return SaveAs();
    return WriteResult(mResultaatPad, false);
}

bool frmCoderen::SaveAs() {
    const std::optional<QString> pad =
        Platform().SaveFileName({kOpslaanAls,
                                 {{"CSV (*.csv)", "*.csv"}, {"Tab-gescheiden (*.tsv)", "*.tsv"}},
                                 ".csv",
                                 FromQt(DialogFolders::ResultName(mBron, mResultaatPad)),
                                 StartFolderFor(DialogFolders::Kind::CodingResult)});
    if (!pad)
        return false;
    RememberFolderOf(DialogFolders::Kind::CodingResult, *pad);
    return WriteResult(*pad, true);
}

// Written beside the file and put in its place when complete, as the exports are: a
// failure leaves the file as it was.
bool frmCoderen::WriteResult(const QString& pad, bool vraagBijBestaand) {
    const Coding::ResultFormat format = Coding::ResultFormatOfPath(FromQt(pad));
    const ExportEncoding::Encoding codering = mMain.CurrentOptions().IsOn(Option::SaveUtf8)
                                                  ? ExportEncoding::Encoding::Utf8
                                                  : ExportEncoding::Encoding::Windows1252;
    const bool bom = format == Coding::ResultFormat::Csv &&
                     ExportEncoding::StartsWithBom(codering, ExportFormats::Format::Csv);
    const std::string tekst = Coding::ResultText(mModel->Lines(), mC, format, mBehoudenKoppen);
    const ExportFile::Producer schrijf = [&](const ExportContent::Sink& sink) {
        if (bom)
            sink(ExportEncoding::kUtf8Bom);
        ExportEncoding::InEncoding(codering, sink)(tekst);
    };
    try {
        const bool geschreven = vraagBijBestaand || !ExportFile::Exists(pad)
                                    ? ExportCommands::CreateOrOverwrite(pad, schrijf)
                                    : RunAndWait([&] { return ExportFile::Overwrite(pad, schrijf); }) ||
                                          ExportCommands::CreateOrOverwrite(pad, schrijf);
        if (!geschreven)
            return false;
    } catch (const std::exception& fout) {
        ShowMessage(
            Nl("Het resultaat is niet opgeslagen in\r\n%1\r\n%2").arg(ShownPath(pad), FailureText(fout)),
            MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    mResultaatPad = pad;
    mbOnopgeslagen = false;
    ApplyTitle();
    ShowStatus(Nl("Opgeslagen in %1").arg(ShownPath(pad)) + AddToBook());
    return true;
}

// ---- the sample check ----------------------------------------------------------------------

// The coder chooses how many automatisch lines to draw and the seed (a fresh one offered);
// the seed in the status line says which lines the draw took, so it can be repeated.
void frmCoderen::SampleCommand() {
    size_t automatisch = 0;
    for (const Coding::CodedLine& regel : mModel->Lines())
        automatisch += regel.status == Coding::LineStatus::Automatisch ? 1 : 0;
    if (automatisch == 0) {
        ShowStatus(Nl("Er zijn geen automatisch gecodeerde regels om te controleren."));
        return;
    }
    const auto zaad = static_cast<uint32_t>(QRandomGenerator::global()->bounded(1000000));
    const std::optional<SampleChoice> keuze =
        Platform().SampleChoiceFor({automatisch, std::min(Coding::kSampleSize, automatisch), zaad});
    if (!keuze)
        return;
    mSteekproef = std::make_unique<Coding::SampleRun>(
        mModel->Lines(), std::clamp<size_t>(keuze->size, 1, automatisch), keuze->seed);
    const size_t eerste = *mSteekproef->Current();
    if (mModel->RowOf(eerste) < 0)
        mModel->Refilter(eerste);
    SelectLine(eerste);
    tblRegels->setFocus(Qt::OtherFocusReason);
    ShowStatus(ToQt(mSteekproef->Text()));
}

// A decision of the sample's current line counts, and the next drawn line comes up; at the
// end the status line shows the precision found. False for a line outside the sample.
bool frmCoderen::SampleChecked(size_t plek, int32_t voor) {
    if (!mSteekproef || mSteekproef->Current() != plek)
        return false;
    mSteekproef->Checked(voor, mModel->Line(plek).opleiding, mC);
    const QString tekst = ToQt(mSteekproef->Text());
    if (const std::optional<size_t> volgende = mSteekproef->Current()) {
        if (mModel->RowOf(*volgende) < 0)
            mModel->Refilter(*volgende);
        SelectLine(*volgende);
        tblRegels->setFocus(Qt::OtherFocusReason);
    } else {
        mSteekproef.reset();
    }
    ShowStatus(tekst);
    return true;
}

// ---- the answer book ----------------------------------------------------------------------

void frmCoderen::ChooseBookCommand() {
    const QFileInfo huidig(mBoekPad);
    const std::optional<QString> pad = Platform().SaveFileName(
        {"Antwoordenboek kiezen of maken",
         {{"Antwoordenboek (*.tsv)", "*.tsv"}},
         ".tsv",
         mBoekPad.isEmpty() ? std::string("antwoordenboek.tsv") : FromQt(huidig.fileName()),
         mBoekPad.isEmpty() ? QDir::homePath() : huidig.absolutePath()});
    if (pad && UseBook(*pad)) {
        Coding::StoreBookPath(*pad);
        StopCoding();
        StartCoding(true);
    }
}

// A result saved before (here or elsewhere) taken into the book in use.
void frmCoderen::LearnResultCommand() {
    if (!mBoek) {
        ShowMessage(Nl("Kies eerst een antwoordenboek (Bestand > Antwoordenboek\u2026)."), MsgButtons::Ok,
                    MsgIcon::Information);
        return;
    }
    const std::optional<QString> pad =
        Platform().OpenFileName({"Resultaat in antwoordenboek opnemen",
                                 {{"Codeerresultaten (*.csv *.tsv)", "*.csv *.tsv"}},
                                 QDir::homePath()});
    if (!pad)
        return;
    const std::optional<RegularFileContent> inhoud = ReadRegularFile(*pad, kMaxBestand);
    const std::string_view bytes =
        inhoud ? std::string_view(inhoud->bytes.constData(), static_cast<size_t>(inhoud->bytes.size()))
               : std::string_view();
    const std::optional<size_t> genomen =
        inhoud && !Coding::NotAnswersReason(bytes)
            ? Coding::LearnFromResult(*mBoek, Delimited::TextOfFile(bytes).text, mC,
                                      QDate::currentDate().toString(Qt::ISODate).toStdString())
            : std::nullopt;
    if (!genomen) {
        ShowMessage(Nl("Het bestand is geen codeerresultaat dat kan worden gelezen:\r\n") + ShownPath(*pad),
                    MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    try {
        Coding::WriteBookFile(mBoekPad, *mBoek);
    } catch (const std::exception& fout) {
        ShowMessage(Nl("Het antwoordenboek is niet bijgewerkt:\r\n%1\r\n%2")
                        .arg(ShownPath(mBoekPad), FailureText(fout)),
                    MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    ShowStatus((*genomen == 1 ? Nl("1 gekozen regel") : Nl("%1 gekozen regels").arg(*genomen)) +
               Nl(" uit %1 opgenomen in het antwoordenboek.").arg(ShownPath(*pad)));
}

// The book at pad, made empty when the file is not there yet; false, with a message and
// the book in use kept, when it cannot be read or is no book.
bool frmCoderen::UseBook(const QString& pad) {
    std::optional<Coding::AnswerBook> boek;
    try {
        boek = PaintedWait(*this).Run([&] { return Coding::ReadBookFile(pad); });
    } catch (const vemkern::VemError& fout) {
        ShowMessage(ToQt(fout.Description()), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    mBoek = std::make_unique<Coding::AnswerBook>(boek ? std::move(*boek) : Coding::AnswerBook{});
    mBoekOpzoeken = std::make_unique<Coding::BookLookup>(*mBoek, mC);
    mBoekPad = pad;
    mInBoek.clear();
    if (!mChanges && mLoadChanges)
        mChanges = mLoadChanges();
    const std::vector<Coding::StaleEntry> verouderd =
        Coding::StaleEntries(*mBoek, mC, mChanges ? &*mChanges : nullptr);
    ShowStatus(Nl("Antwoordenboek %1: %2 regels").arg(ShownPath(pad)).arg(mBoek->Entries().size()) +
               ToQtViewLine(Coding::StaleSummary(verouderd)) + '.');
    return true;
}

// The lines the book decides, coded from it (1 per line so coded).
std::vector<uint8_t> frmCoderen::ApplyBook() {
    std::vector<uint8_t> uitBoek(mModel->Lines().size(), 0);
    if (!mBoekOpzoeken)
        return uitBoek;
    std::vector<Coding::CodedLine>& regels = mModel->LinesToChange();
    for (size_t plek = 0; plek < regels.size(); ++plek)
        uitBoek[plek] = Coding::ApplyBookHit(regels[plek], *mBoekOpzoeken) ? 1 : 0;
    mModel->Changed();
    return uitBoek;
}

// The saved decisions the book lacks, written to it; what the status line adds about it.
QString frmCoderen::AddToBook() {
    if (!mBoek)
        return {};
    const size_t nieuw = Coding::LearnNew(*mBoek, mModel->Lines(), {}, mInBoek, mC,
                                          QDate::currentDate().toString(Qt::ISODate).toStdString());
    if (nieuw == 0)
        return {};
    try {
        Coding::WriteBookFile(mBoekPad, *mBoek);
    } catch (const std::exception& fout) {
        ShowMessage(Nl("Het antwoordenboek is niet bijgewerkt:\r\n%1\r\n%2")
                        .arg(ShownPath(mBoekPad), FailureText(fout)),
                    MsgButtons::Ok, MsgIcon::Critical);
        return {};
    }
    return Nl("; %1 in het antwoordenboek opgenomen").arg(nieuw);
}

// Yes saves first (and a failed or cancelled save keeps the window), No goes on without.
bool frmCoderen::AskToSave() {
    switch (ShowMessage(Nl(kOnopgeslagen), MsgButtons::YesNoCancel, MsgIcon::Question)) {
    case MsgAnswer::Yes:
        return Save();
    case MsgAnswer::No:
        return true;
    default:
        return false;
    }
}

void frmCoderen::closeEvent(QCloseEvent* event) {
    bool sluiten = true;
    MErrorHandler::AtEventEdge([&] { sluiten = !mbOnopgeslagen || AskToSave(); });
    if (!sluiten) {
        event->ignore();
        return;
    }
    DropLookUp();
    StopCoding();
    const QRect plek = normalGeometry();
    UserStore().SetValue(
        QString::fromLatin1(kVensterKey),
        QString("%1,%2,%3,%4").arg(plek.x()).arg(plek.y()).arg(plek.width()).arg(plek.height()));
    event->accept();
}
