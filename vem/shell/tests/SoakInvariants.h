#pragma once

#include "io/settings/CReadIniFile.h"
#include "models/EducationsModel.h"
#include "rules/classification/Decode.h"
#include "rules/search/SearchRules.h"
#include "rules/text/Text.h"
#include "search/frmZoeken.h"
#include "shell/MDIVEM.h"
#include "testsupport/RecordingPlatform.h"

#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTreeView>
#include <QTreeWidget>
#include <array>
#include <set>
#include <string>
#include <vector>

// What a soak event was, as far as the checks need to know.
enum class Kind { Filling, ListClick, Clear, Activation, Other };

// What must hold of the search window after every user event. The texts each panel field
// may show are gathered once: the level texts of every entry, every node of the whole tree,
// and the code book's texts of every education's code.
class SoakInvariants {
public:
    // The state before an event that the checks compare with.
    struct Before {
        QString status;
        size_t messages = 0;
    };

    explicit SoakInvariants(const frmZoeken& zoeken) {
        const Classification& c = zoeken.LoadedClassification();
        const CReadIniFile ini; // the program folder's settings, as the frame reads them
        mFoutieveSelectie = ini.FoutieveSelectie();
        const SearchTexts teksten{
            ini.LBoxNiveau0(),
            {ini.HSelSubNiveau0(), ini.HSelSubNiveau1(), ini.HSelSubNiveau2(), ini.HSelSubNiveau3()},
            ini.GeenListItemsGevonden()};
        LevelChoice keuze;
        for (int i = 0; i < zoeken.lstNiveau->count(); ++i)
            keuze.entries.push_back(FromQt(zoeken.lstNiveau->item(i)->text()));
        for (size_t entry = 0; entry < keuze.entries.size(); ++entry) {
            keuze.geselecteerd.assign(keuze.entries.size(), false);
            keuze.geselecteerd[entry] = true;
            const auto panel = LevelPanel(keuze, static_cast<int32_t>(entry), teksten);
            mToegestaan[0].insert(panel[0]);
            mToegestaan[1].insert(panel[1]);
        }
        keuze.geselecteerd.assign(keuze.entries.size(), false);
        keuze.geselecteerd[0] = true;
        for (const TreeRow& rij : TreeForLevels(*c.moTopNode, LevelTokens(keuze)))
            for (size_t veld = 2; veld < 6; ++veld)
                mToegestaan[veld].insert(rij.text);
        std::set<std::string> codes;
        for (int32_t i = 0; i < c.Count(); ++i)
            if (codes.insert(std::string(c.keys[static_cast<size_t>(i)].Code())).second) {
                const Decode::PanelTexts panel =
                    Decode::PanelTextsOf(c.moSynoniemList.SynVEMCode(i + 1), c.moCodering);
                for (size_t veld = 0; veld < 6; ++veld)
                    mToegestaan[veld].insert(panel[veld]);
            }
    }

    Before BeforeEvent(const frmZoeken& zoeken, size_t messages) const {
        return {zoeken.StatusText(), messages};
    }

    // Checks after an event. After a fill or the clearing command the menus follow the
    // list exactly; an activation of a window may disable them while records are listed,
    // and a later fill brings them in step again.
    std::string Check(const frmZoeken& zoeken, const MDIVEM& main, const Before& voor, Kind soort,
                      const std::vector<RecordingPlatform::Message>& messages) {
        bool vulling = soort == Kind::Filling;
        const bool lijstklik = soort == Kind::ListClick;
        bool menusInStap = vulling || soort == Kind::Clear;
        for (size_t i = voor.messages; i < messages.size(); ++i) {
            if (messages[i].text != mFoutieveSelectie)
                return "an unexpected message: " + messages[i].text;
            vulling = menusInStap = false; // the refused selection changed nothing
        }
        if (std::string fout = CheckList(zoeken); !fout.empty())
            return fout;
        const auto* model = static_cast<const EducationsModel*>(zoeken.lvListView->model());
        const int32_t opleidingen = model->IsNoResult() ? 0 : model->RowCount();
        if (std::string fout = CheckStatus(zoeken.StatusText(), voor.status, vulling, lijstklik, opleidingen);
            !fout.empty())
            return fout;
        mMenusInStap = menusInStap || (mMenusInStap && soort != Kind::Activation);
        const bool opslaan = main.Menus().mnuOpslaan->menuAction()->isEnabled();
        const bool sorteren = main.Menus().mnuSorteren->menuAction()->isEnabled();
        if ((opslaan || sorteren) && opleidingen == 0)
            return "a save or sort menu enabled while the list has no educations";
        if (mMenusInStap && (!opslaan || !sorteren) && opleidingen > 0)
            return "the save and sort menus disabled after a fill that listed " + std::to_string(opleidingen);
        for (size_t veld = 0; veld < zoeken.txtHuidigeSelectie.size(); ++veld) {
            const std::string tekst = FromQt(zoeken.txtHuidigeSelectie[veld]->text());
            if (!tekst.empty() && !mToegestaan[veld].contains(tekst))
                return "panel field " + std::to_string(veld) + " shows \"" + tekst + "\"";
        }
        if (!zoeken.tvTreeView->isEnabled())
            return "the tree view is disabled after the event";
        if (zoeken.FillPlanner().HasPending() || zoeken.FillPlanner().IsRunning())
            return "a fill asked for by the keyboard still waits after the event";
        if (zoeken.testAttribute(Qt::WA_SetCursor) && zoeken.cursor().shape() == Qt::WaitCursor)
            return "the hourglass stays after the event";
        return {};
    }

private:
    static std::string CheckList(const frmZoeken& zoeken) {
        const auto* model = static_cast<const EducationsModel*>(zoeken.lvListView->model());
        std::set<int32_t> gezien;
        for (int row = 0; row < model->rowCount(); ++row) {
            const int32_t opleiding = model->Education(row);
            if (opleiding >= 0 && !gezien.insert(opleiding).second)
                return "education " + std::to_string(opleiding + 1) + " listed twice";
        }
        return {};
    }

    // After a fill the status counts the listed educations; another event either leaves
    // it or writes that count or a listed education's position.
    static std::string CheckStatus(const QString& status, const QString& voor, bool vulling, bool lijstklik,
                                   int32_t opleidingen) {
        const QString telling = ToQt(RecordCountText(opleidingen));
        if (status == telling || (status == voor && !vulling && !lijstklik))
            return {};
        static const QRegularExpression positie("^Record (\\d+) van (\\d+)  $");
        const QRegularExpressionMatch match = positie.match(status);
        if (!vulling && match.hasMatch() && match.captured(2).toInt() == opleidingen &&
            match.captured(1).toInt() >= 1 && match.captured(1).toInt() <= opleidingen)
            return {};
        return "status \"" + FromQt(status) + "\" with " + std::to_string(opleidingen) + " educations listed";
    }

    std::array<std::set<std::string>, 6> mToegestaan;
    std::string mFoutieveSelectie;
    bool mMenusInStap = true;
};
