#include "compare/frmVergelijken.h"

#include "export/ExportCommands.h"
#include "io/common/RememberedFolders.h"
#include "io/conversion/Edition.h"
#include "models/ComparisonModel.h"
#include "rules/errors/FailureTexts.h"
#include "rules/errors/MErrorHandler.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/platform/Platform.h"
#include "rules/text/Text.h"
#include "ui/PaintedWait.h"
#include "ui/PlainText.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <future>
#include <vemkern/VemError.h>

namespace {

// No kind stands for all of them; with four differences that gives "Alle soorten (4)".
QString KindText(std::optional<Comparison::Kind> soort, int64_t aantal) {
    return (soort ? QString::fromUtf8(Comparison::KindName(*soort)) : QStringLiteral("Alle soorten")) + " (" +
           QString::number(aantal) + ")";
}

QString UnknownExtensionText(const QString& pad) {
    return "Het bestand " + ShownPath(pad) +
           " is niet opgeslagen: de naam moet eindigen op .csv (puntkomma-gescheiden) of .tsv "
           "(tab-gescheiden).\r\n"
           "Er is geen bestand gemaakt of gewijzigd.";
}

} // namespace

frmVergelijken::frmVergelijken(std::shared_ptr<const Comparison::Result> uitkomst, const QString& dezeMap,
                               const QString& andereMap, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName("frmVergelijken");
    // Closing deletes the window, so a pointer to it must not be kept past that.
    setAttribute(Qt::WA_DeleteOnClose);
    SetPlainWindowTitle(this, "VEM - Vergelijking met een andere editie");
    // Counted before the move in the next statement, which leaves uitkomst empty.
    const auto aantallen = uitkomst->CountPerKind();
    mModel = new ComparisonModel(std::move(uitkomst), this);

    lblEdities = NewPlainLabel(this, "Deze editie: " + ShownPath(dezeMap) +
                                         "\nAndere editie: " + ShownPath(andereMap) + "\n" +
                                         ToQt(Comparison::CountsText(aantallen)));
    lblEdities->setObjectName("lblEdities");
    cboSoort = new QComboBox(this);
    cboSoort->setObjectName("cboSoort");
    int64_t totaal = 0;
    for (int64_t n : aantallen)
        totaal += n;
    // This entry carries no data, and cboSoort_Change reads that absence as all kinds; a kind
    // whose number is 0 stays distinct from it.
    cboSoort->addItem(KindText(std::nullopt, totaal));
    for (Comparison::Kind soort : Comparison::kKinds)
        cboSoort->addItem(KindText(soort, aantallen[static_cast<size_t>(soort)]), static_cast<int>(soort));
    auto* soortLabel = NewPlainLabel(this, "&Soort:");
    soortLabel->setBuddy(cboSoort);

    lvVerschillen = new QTreeView(this);
    lvVerschillen->setObjectName("lvVerschillen");
    lvVerschillen->setRootIsDecorated(false);
    lvVerschillen->setUniformRowHeights(true);
    lvVerschillen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvVerschillen->setModel(mModel);
    // In the order of education and sequence number until a column is clicked.
    lvVerschillen->header()->setSortIndicator(-1, Qt::AscendingOrder);
    // Switching sorting on sorts at once by the header's indicator, so the indicator has to be set
    // before this line.
    lvVerschillen->setSortingEnabled(true);
    lvVerschillen->setAccessibleName("Verschillen");
    // Room for the headers, the codes and numbers in full, and a good part of the names.
    const int teken = lvVerschillen->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Widths in digits, one per model column in the same order; the loop below indexes them by
    // column number, so a new column needs an entry here.
    constexpr int kTekens[] = {13, 7, 3, 7, 22, 22, 7, 22, 22};
    QHeaderView* kop = lvVerschillen->header();
    // The wider of the header's own need and the digit count wins: with digits 8 pixels wide, 22
    // characters ask for 176 pixels.
    for (int kolom = 0; kolom < mModel->columnCount(); ++kolom)
        kop->resizeSection(kolom, std::max(kop->sectionSizeHint(kolom), teken * kTekens[kolom]));

    cmdOpslaan = new QPushButton(QStringLiteral("&Opslaan\u2026"), this);
    cmdOpslaan->setObjectName("cmdOpslaan");
    cmdSluiten = new QPushButton("S&luiten", this);
    cmdSluiten->setObjectName("cmdSluiten");
    lblStatus = NewPlainLabel(this);
    lblStatus->setObjectName("lblStatus");

    auto* boven = new QHBoxLayout;
    boven->addWidget(soortLabel);
    boven->addWidget(cboSoort);
    boven->addStretch();
    auto* onder = new QHBoxLayout;
    onder->addWidget(lblStatus, 1);
    onder->addWidget(cmdOpslaan);
    onder->addWidget(cmdSluiten);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblEdities);
    layout->addLayout(boven);
    layout->addWidget(lvVerschillen, 1);
    layout->addLayout(onder);

    // Connected after the box is filled, because the first added item already changes the current
    // index.
    connect(cboSoort, &QComboBox::currentIndexChanged, this, [this] { cboSoort_Change(); });
    connect(cmdOpslaan, &QPushButton::clicked, this, [this] { cmdOpslaan_Click(); });
    connect(cmdSluiten, &QPushButton::clicked, this, &QWidget::close);
    resize(1200, 600);
}

void frmVergelijken::cboSoort_Change() {
    const QVariant soort = cboSoort->currentData();
    mModel->SetKind(soort.isValid() ? std::optional(static_cast<Comparison::Kind>(soort.toInt()))
                                    : std::nullopt);
}

// The rows as shown, in their order, to a new or an overwritten file.
void frmVergelijken::cmdOpslaan_Click() {
    MErrorHandler::AtEventEdge([&] {
        WithErrorTrap(ErrorRows::cmdOpslaanVergelijking_Click, [&] {
            const auto pad = Platform().SaveFileName({"Vergelijking opslaan",
                                                      {{"CSV (*.csv)", "*.csv"}, {"TSV (*.tsv)", "*.tsv"}},
                                                      ".csv",
                                                      "vergelijking",
                                                      StartFolderFor(DialogFolders::Kind::ComparisonResult)});
            if (!pad)
                return;
            RememberFolderOf(DialogFolders::Kind::ComparisonResult, *pad);
            const auto formaat = Comparison::FileFormatOfPath(FileSystemName(*pad));
            if (!formaat) {
                ShowMessage(UnknownExtensionText(*pad), MsgButtons::Ok, MsgIcon::Exclamation);
                return;
            }
            const std::vector<const Comparison::Difference*> rijen = mModel->ShownDifferences();
            try {
                if (ExportCommands::CreateOrOverwrite(*pad, [&](const ExportContent::Sink& sink) {
                        Comparison::WriteFile(*formaat, rijen, sink);
                    }))
                    lblStatus->setText("Opgeslagen: " + ShownPath(*pad));
            } catch (const vemkern::VemError& e) {
                ShowMessage("De vergelijking is niet opgeslagen.\r\n" +
                                FailureTexts::Dutch(e.Number(), ToQt(e.Description())),
                            MsgButtons::Ok, MsgIcon::Critical);
            }
        });
    });
}

void CompareWithOtherEdition(QWidget& frame) {
    MErrorHandler::AtEventEdge([&] {
        WithErrorTrap(ErrorRows::mnuVergelijken_Click, [&] {
            const QString dezeMap = ProgramFolder();
            const auto andereMap = Platform().FolderName(
                {"Map van de andere editie kiezen", StartFolderFor(DialogFolders::Kind::OtherEdition)});
            if (!andereMap)
                return;
            RememberFolderOf(DialogFolders::Kind::OtherEdition, *andereMap);
            struct Loaded {
                std::optional<QString> fout; // in Dutch, by its cause
                std::shared_ptr<const Comparison::Result> uitkomst;
                QString map; // the folder of the edition that failed
            };
            const auto failed = [](const Classification& edition, const QString& map) {
                return Loaded{FailureTexts::Dutch(edition.loadErrorNumber, *edition.loadError), nullptr, map};
            };
            const Loaded geladen = PaintedWait(frame).Run([=, map = *andereMap] {
                const Classification ander = Comparison::LoadEdition(map);
                if (ander.loadError)
                    return failed(ander, map);
                const Classification deze = Comparison::LoadEdition(dezeMap);
                if (deze.loadError)
                    return failed(deze, dezeMap);
                return Loaded{std::nullopt,
                              std::make_shared<const Comparison::Result>(
                                  Comparison::CompareEditions(ander.moSynoniemList, deze.moSynoniemList)),
                              {}};
            });
            if (geladen.fout) {
                ShowMessage("De editie in " + ShownPath(geladen.map) + " kan niet worden vergeleken:\r\n" +
                                *geladen.fout,
                            MsgButtons::Ok, MsgIcon::Critical);
                return;
            }
            auto* venster = new frmVergelijken(geladen.uitkomst, dezeMap, *andereMap, &frame);
            venster->show();
        });
    });
}
