#include "search/frmZoekenControls.h"

#include "rules/classification/Decode.h"
#include "rules/settings/SettingsTexts.h"
#include "rules/text/Text.h"
#include "search/MFormMainActies_Zoeken.h"
#include "ui/CutTextToolTips.h"
#include "ui/PlainText.h"

#include <QApplication>
#include <QFocusFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

template <class W> W* Named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// What the controls are for, for a screen reader.
const char* const kBeschrijvingNiveaus =
    "Kies een of meer niveaus; een keuze met de muis wordt meteen toegepast, een keuze met het "
    "toetsenbord na Enter in het tekstvak";
const char* const kBeschrijvingFilter =
    "Woorden die alle moeten voorkomen; ? * # en [ ] zijn patronen; Enter zoekt";
const char* const kBeschrijvingBoom =
    "Richtingen; de pijltoetsen vullen de lijst met de opleidingen van de richting";
const char* const kBeschrijvingLijst =
    "Opleidingen; de pijltoetsen tonen de code van de opleiding in de huidige selectie";
const char* const kBeschrijvingStatus = "Aantal records of positie in de lijst";
const char* const kNaamScheiding = "Scheiding tussen richtingen en opleidingen";
} // namespace

void LevelList::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    emit MouseUp();
}

void EducationList::mouseReleaseEvent(QMouseEvent* event) {
    const bool buitenRijen =
        event->button() == Qt::LeftButton && !indexAt(event->position().toPoint()).isValid();
    QTreeView::mouseReleaseEvent(event);
    if (buitenRijen)
        emit ClickedOutsideRows();
}

void EducationList::SetEmptyText(const QString& text) {
    if (text == mEmptyText)
        return;
    mEmptyText = text;
    viewport()->update();
}

void EducationList::paintEvent(QPaintEvent* event) {
    QTreeView::paintEvent(event);
    if (mEmptyText.isEmpty() || (model() && model()->rowCount(rootIndex()) > 0))
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const QRect area = viewport()->rect().adjusted(8, 8, -8, -8);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, mEmptyText);
}

void frmZoekenControls::MakeControls(QWidget& window) {
    fraSelectie = Named(new QGroupBox(ToQt("Selectie (sub-)niveau"), &window), "fraSelectie");
    lstNiveau = Named(new LevelList(fraSelectie), "lstNiveau");
    lstNiveau->setSelectionMode(QAbstractItemView::ExtendedSelection);

    fraFilter =
        Named(new QGroupBox(ToQt("Selecteren op tekststring en/of VEM-code en/of opleidingsnummer"), &window),
              "fraFilter");
    txtFilter = Named(new QLineEdit(fraFilter), "txtFilter");

    fraHuidigeSelectie = Named(new QGroupBox(&window), "fraHuidigeSelectie");
    for (int i = 0; i < 6; ++i) {
        lblHuidigeSelectie[i] =
            Named(NewPlainLabel(fraHuidigeSelectie, ToQt(Decode::kPanelLabels[static_cast<size_t>(i)])),
                  QString("lblHuidigeSelectie_%1").arg(i));
        txtHuidigeSelectie[i] =
            Named(new QLineEdit(fraHuidigeSelectie), QString("txtHuidigeSelectie_%1").arg(i));
        txtHuidigeSelectie[i]->setReadOnly(true);
    }

    for (int i = 0; i < 2; ++i) {
        lblTitle[i] = Named(NewPlainLabel(&window), QString("lblTitle_%1").arg(i));
        lblTitle[i]->setFrameShape(QFrame::Panel);
        lblTitle[i]->setFrameShadow(QFrame::Sunken);
    }
    tvTreeView = Named(new QTreeWidget(&window), "tvTreeView");
    tvTreeView->setHeaderHidden(true);
    lvListView = Named(new EducationList(&window), "lvListView");
    lvListView->setRootIsDecorated(false);
    lvListView->setUniformRowHeights(true);
    lvListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    imgSplitter = Named(new QWidget(&window), "imgSplitter");
    imgSplitter->setCursor(Qt::SplitHCursor);
    picSplitter = Named(new QWidget(&window), "picSplitter");
    picSplitter->setAutoFillBackground(true);
    QPalette grijs = picSplitter->palette();
    grijs.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    picSplitter->setPalette(grijs);
    picSplitter->hide();

    sbStatusBar = Named(new QStatusBar(&window), "sbStatusBar");
    sbStatusBar->setSizeGripEnabled(false);
    mStatusPanel1 = NewPlainLabel(sbStatusBar);
    sbStatusBar->addWidget(mStatusPanel1, 1);
    mStatusPanel2 = NewPlainLabel(sbStatusBar);
    sbStatusBar->addWidget(mStatusPanel2);
    mStatusPanel2->setObjectName("sbStatusBar_Panel2");
    // Names too long for their column, node or level entry are read whole in a tooltip.
    for (QAbstractItemView* view :
         std::initializer_list<QAbstractItemView*>{lstNiveau, tvTreeView, lvListView})
        ShowToolTipsWhenCut(*view);
}

void frmZoekenControls::SetTabOrder() {
    QWidget* volgorde[] = {lstNiveau,
                           txtFilter,
                           tvTreeView,
                           lvListView,
                           txtHuidigeSelectie[0],
                           txtHuidigeSelectie[1],
                           txtHuidigeSelectie[2],
                           txtHuidigeSelectie[3],
                           txtHuidigeSelectie[4],
                           txtHuidigeSelectie[5]};
    for (size_t i = 1; i < std::size(volgorde); ++i)
        QWidget::setTabOrder(volgorde[i - 1], volgorde[i]);
}

// A screen reader names each control by its visible caption or the label beside it, and
// says what it is for where that is not plain from the name.
void frmZoekenControls::SetAccessibleNames(QWidget& window) {
    window.setAccessibleName(window.windowTitle());
    lstNiveau->setAccessibleName(fraSelectie->title());
    lstNiveau->setAccessibleDescription(ToQt(kBeschrijvingNiveaus));
    txtFilter->setAccessibleName(fraFilter->title());
    txtFilter->setAccessibleDescription(ToQt(kBeschrijvingFilter));
    tvTreeView->setAccessibleName(lblTitle[0]->text());
    tvTreeView->setAccessibleDescription(ToQt(kBeschrijvingBoom));
    lvListView->setAccessibleName(lblTitle[1]->text());
    lvListView->setAccessibleDescription(ToQt(kBeschrijvingLijst));
    for (size_t i = 0; i < txtHuidigeSelectie.size(); ++i) {
        QString naam = lblHuidigeSelectie[i]->text();
        if (naam.endsWith(':'))
            naam.chop(1);
        txtHuidigeSelectie[i]->setAccessibleName(naam);
        txtHuidigeSelectie[i]->setAccessibleDescription(fraHuidigeSelectie->title());
    }
    imgSplitter->setAccessibleName(ToQt(kNaamScheiding));
    sbStatusBar->setAccessibleDescription(ToQt(kBeschrijvingStatus));
}

bool frmZoekenControls::IsNewerSearch(const QWidget& window, const QObject& receiver,
                                      const QEvent& event) const {
    if (event.type() == QEvent::InputMethod)
        return &receiver == txtFilter;
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& toets = static_cast<const QKeyEvent&>(event);
    if (toets.key() == Qt::Key_Escape)
        return &receiver == &window || window.isAncestorOf(qobject_cast<const QWidget*>(&receiver));
    if (&receiver != txtFilter)
        return false;
    const bool bewerkt = !toets.text().isEmpty() && toets.text().at(0).isPrint();
    return bewerkt || toets.key() == Qt::Key_Return || toets.key() == Qt::Key_Enter ||
           toets.key() == Qt::Key_Backspace || toets.key() == Qt::Key_Delete ||
           toets.matches(QKeySequence::Paste) || toets.matches(QKeySequence::Cut) ||
           toets.matches(QKeySequence::Undo);
}

// The item views draw no frame of their own when they have the focus, so one focus frame
// follows the focus to them.
void frmZoekenControls::FollowFocusWithFrame(QWidget& window) {
    auto* frame = new QFocusFrame(&window);
    frame->setObjectName("focusFrame");
    QObject::connect(qApp, &QApplication::focusChanged, frame, [this, frame](QWidget*, QWidget* now) {
        const bool view = now == lstNiveau || now == tvTreeView || now == lvListView;
        frame->setWidget(view ? now : nullptr);
    });
}

LevelChoice frmZoekenControls::LevelChoiceShown() const {
    LevelChoice choice;
    for (int i = 0; i < lstNiveau->count(); ++i) {
        choice.entries.push_back(FromQt(lstNiveau->item(i)->text()));
        choice.geselecteerd.push_back(lstNiveau->item(i)->isSelected());
    }
    return choice;
}

void frmZoekenControls::SetCaptions(QWidget& window, const SettingsTexts& ini) {
    fraHuidigeSelectie->setTitle(ToQt(ini.HSelFrameTekst()));
    SetPlainWindowTitle(&window, ToQt(ini.ZSCaption()));
    lblTitle[0]->setText(ToQt(ini.ZSLblTitleTreeview()));
    lblTitle[1]->setText(ToQt(ini.ZSLblTitleListview()));
    SetAccessibleNames(window);
}

bool frmZoekenControls::AcceptSeveralLevels(QWidget& window, const std::string& refusal) {
    const LevelChoice choice = LevelChoiceShown();
    if (auto stays = Refusal(choice)) {
        MFormMainActies::MeldFoutieveSelectie(*lstNiveau, window, *stays, refusal);
        return false;
    }
    for (int i = 0; i < lstNiveau->count(); ++i)
        if (choice.IsNiveauGeselecteerd(static_cast<size_t>(i)))
            lstNiveau->setCurrentRow(i, QItemSelectionModel::NoUpdate);
    return true;
}

void frmZoekenControls::ShowNodePanel(const NodeRule& node) {
    for (size_t i = 0; i < node.panel.size(); ++i)
        if (node.panel[i])
            txtHuidigeSelectie[i + 2]->setText(ToQtLine(*node.panel[i]));
}
