#include "search/CurrentEducation.h"

#include "rules/classification/Decode.h"
#include "rules/text/Text.h"
#include "search/MFormMainActies_Zoeken.h"

#include <QItemSelectionModel>
#include <QLineEdit>

CurrentEducation::CurrentEducation(frmZoekenControls& controls, SearchSession& session,
                                   SearchStatusBar& status, std::function<bool()> conversionsShown)
    : mC(controls)
    , mSession(session)
    , mStatus(status)
    , mConversionsShown(std::move(conversionsShown)) {}

void CurrentEducation::ShowPosition() {
    const QModelIndex current = mC.lvListView->currentIndex();
    const EducationsModel& model = mSession.Model();
    mStatus.SetStatus(current.isValid() && model.Education(current.row()) >= 0
                          ? RecordPositionText(current.row() + 1, model.RowCount())
                          : mSession.CountText());
}

void CurrentEducation::ShowPanel() {
    if (!mC.lvListView->currentIndex().isValid())
        return;
    ShowConversions();
    const int32_t education = SelectedEducation();
    if (education < 0) {
        MFormMainActies::WisHuidigeSelectie(mC.txtHuidigeSelectie, 0);
        return;
    }
    const Classification& c = mSession.LoadedClassification();
    const Decode::PanelTexts panel =
        Decode::PanelTextsOf(c.moSynoniemList.SynVEMCode(education + 1), c.moCodering);
    for (size_t i = 0; i < panel.size(); ++i)
        mC.txtHuidigeSelectie[i]->setText(ToQtLine(panel[i]));
}

void CurrentEducation::ShowConversions() {
    const int32_t education = SelectedEducation();
    mStatus.Conversions(education >= 0 && mConversionsShown() ? mSession.ConversionsOf(education) : "");
}

int32_t CurrentEducation::SelectedEducation() const {
    const QModelIndex current = mC.lvListView->currentIndex();
    const int32_t education = current.isValid() ? mSession.Model().Education(current.row()) : -1;
    int64_t selected = 0;
    for (const QItemSelectionRange& range : mC.lvListView->selectionModel()->selection())
        selected += range.height();
    return selected == 1 ? education : -1;
}
