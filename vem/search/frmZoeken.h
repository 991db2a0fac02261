#pragma once

#include "rules/common/ListRows.h"
#include "rules/search/Classificatie.h"
#include "rules/search/ZoekLayout.h"
#include "rules/search/ZoekRegels.h"
#include "search/FillScheduler.h"
#include "search/ZoekenTijdensTypen.h"

#include <QIcon>
#include <QListWidget>
#include <QTreeView>
#include <QWidget>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CReadIniFile;
class IMainFrame;
class MarkeerDelegate;
class OpleidingenModel;
class QFocusFrame;
class QGroupBox;
class QKeyEvent;
class QMouseEvent;
class QResizeEvent;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

// The level list: tells when the mouse button is released over it, after the list has
// handled the release itself.
class NiveauLijst final : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

signals:
    void MouseUp();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The list of educations: tells when a left click ends on the empty space below the rows,
// after the view has cleared its selection there (it emits clicked() only on a row).
class OpleidingenLijst final : public QTreeView {
    Q_OBJECT

public:
    using QTreeView::QTreeView;

signals:
    void ClickedOutsideRows();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The search window: the one MDI child of the main window.
class frmZoeken : public QWidget {
    Q_OBJECT

public:
    explicit frmZoeken(IMainFrame& main, QWidget* parent = nullptr);
    ~frmZoeken() override;

    // 1-based column the list was last sorted on; 0 before the first sort command.
    int32_t mlColumnSorted() const;

    // Lays out the lower band with the divider at x (clamped in place).
    void SizeControls(double& x);
    // Sorts the list on column n (1-based); repeated on the same column it reverses.
    void SorteerOpKolom(int32_t n);
    // Clears the level selection, the filter, the panel, the tree and the list.
    void SelectieWissen();
    // The divider, the column widths, the level selection and the filter text as they were
    // left (LeesVensterStand), then a fill as a level click runs it. Stored values that do not
    // fit are passed over.
    void HerstelZoekopdracht();
    // Applies the main window's options that act at once.
    void OptiesGewijzigd();
    // The list as shown, for the export commands.
    const IListRows& ListRows() const;

    const Classificatie& LoadedClassificatie() const { return mClassificatie; }
    // Waits for the work the window does on its own thread after loading (the sort keys of
    // the code and name columns).
    void WachtOpAchtergrondwerk();
    // The text of status panel 1.
    QString StatusTekst() const;
    // The text of status panel 2: says when a level selection made with the keyboard is not
    // applied yet; empty otherwise.
    QString StatusTekst2() const;
    // Fills asked for by keyboard moves in the tree wait here.
    const FillScheduler& VulPlanner() const { return mVulPlanner; }
    const ZoekenTijdensTypen& TypZoeker() const { return *mTypen; }
    const MarkeerDelegate& Markering() const { return *mMarkeer; }

    QGroupBox* fraSelectie = nullptr;
    NiveauLijst* lstNiveau = nullptr;
    QGroupBox* fraFilter = nullptr;
    QLineEdit* txtFilter = nullptr;
    QGroupBox* fraHuidigeSelectie = nullptr;
    std::array<QLineEdit*, 6> txtHuidigeSelectie{};
    std::array<QLabel*, 6> lblHuidigeSelectie{};
    std::array<QLabel*, 2> lblTitle{};
    QTreeWidget* tvTreeView = nullptr;
    OpleidingenLijst* lvListView = nullptr;
    QWidget* imgSplitter = nullptr; // the divider strip between tree and list
    QWidget* picSplitter = nullptr; // the grey bar shown while the divider is dragged
    QStatusBar* sbStatusBar = nullptr;
    // The node pictures, by key ("Closed", "Open").
    std::map<QString, QIcon> imlToolbarIcons;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MaakControls();
    void ZetToetsenbordToegang();
    void GeefFocus();
    void ZoekFilter();
    void Zoekform_Initialize();
    void Zoekform_Load();
    void Zoekform_Activate();
    void ZetTeksten();
    void ZetToegankelijkeNamen();
    void KondigStatusAan();
    void ZetBovenband(const ZoekLayout::UpperBand& band);
    void ZetOnderband(const ZoekLayout::LowerBand& band);
    void Form_Resize();
    void IcoonEnFocus();
    void PasGrootteToe();
    bool imgSplitter_Muis(const QMouseEvent& event);
    void LaadNodePlaatjes();

    void Selecteer();
    void VulTreeView(const std::vector<std::string>& tokens);
    void VullenListView(QTreeWidgetItem* node);
    void ToonGeenResultaat(bool geselecteerd);
    void ZetWeergaveRapport(bool rapport);
    void SelecteerEersteRij();
    NiveauKeuze HuidigeNiveauKeuze() const;
    void ZetStatus(const std::string& tekst);
    void ZetMenus(const MenuStanden& standen);
    bool IsBezigPointer() const;

    void tvTreeView_NodeClick(QTreeWidgetItem* node);
    bool tvTreeView_KeyDown(QKeyEvent& event);
    void VraagNodeClickHuidigeNode();
    bool lstNiveau_KeyDown(QKeyEvent& event);
    void ToonNiveauKeuzeWacht(bool wacht);
    void tvTreeView_Expand(QTreeWidgetItem* node);
    void tvTreeView_Collapse(QTreeWidgetItem* node);
    void lstNiveau_MouseUp();
    void txtFilter_KeyPress();
    void txtFilter_TextEdited();
    void BewaarZoekopdracht() const;
    ZoekenTijdensTypen::Vraag HuidigeTypVraag() const;
    void PasTypAntwoordToe(std::shared_ptr<ZoekenTijdensTypen::Antwoord> antwoord);
    std::optional<std::vector<int32_t>> NeemVoorberekendeRijen(const NodeRegel& regel, const NiveauKeuze& keuze,
                                                               const std::vector<std::string>& woorden,
                                                               const FilterOpties& opties);
    bool lvListView_KeyDown(QKeyEvent& event);
    void lvListView_KeyUp(const QKeyEvent& event);
    void lvListView_Klik();
    void lvListView_ItemClick();
    void lvListView_Click();
    void lvListView_ColumnClick(int section);
    int64_t AantalGeselecteerdeRijen() const;
    void ToonSorteerKolom();

    IMainFrame& mMain;
    std::unique_ptr<CReadIniFile> moIniFile;
    Classificatie mClassificatie;
    ZoekTeksten mTeksten;
    OpleidingenModel* mModel = nullptr;
    MarkeerDelegate* mMarkeer = nullptr;
    QLabel* mStatusPanel1 = nullptr;
    QLabel* mStatusPanel2 = nullptr;
    FillScheduler mVulPlanner;
    uint64_t mVullingen = 0; // fills started, so that a typed search overtaken by one is dropped
    // Destroyed before the classification its look-ups read.
    std::unique_ptr<ZoekenTijdensTypen> mTypen;
    // The typed search's answer while the fill it started runs.
    std::shared_ptr<ZoekenTijdensTypen::Antwoord> mVoorberekend;
    // The level entries' selected flags that the tree and the list show.
    std::vector<bool> mToegepasteNiveaus;

    ZoekLayout::UpperBand mBoven = ZoekLayout::DesignUpperBand();
    ZoekLayout::LowerBand mOnder = ZoekLayout::DesignLowerBand();
    PreviousSize mVorigeGrootte;
    TwipsRect mVoorbeeld; // picSplitter while dragging
    bool mbVerslepen = false;
    bool mbInResize = false;

    QFocusFrame* mFocusFrame = nullptr;
    bool mbGeopend = false;                // activated once
    bool mbFilterFocusSindsOpenen = false; // the focus stayed in the filter box since then

    bool mbBezig = false;
    bool mbCtrlIngedrukt = false;
};
