#pragma once

#include "models/SearchSession.h"
#include "search/SearchStatusBar.h"
#include "search/frmZoekenControls.h"

#include <cstdint>
#include <functional>

// What the list's current row shows outside the list: its position in status panel 1, the
// one selected education's decoded code in the current selection's fields, and its
// conversions in status panel 2 while the option is on.
class CurrentEducation {
public:
    CurrentEducation(frmZoekenControls& controls, SearchSession& session, SearchStatusBar& status,
                     std::function<bool()> conversionsShown);

    // The current row's position, or the count when no education is current.
    void ShowPosition();
    // The fields for the one selected education; cleared for several or none.
    void ShowPanel();
    // The conversions of the one selected education; nothing for several or none.
    void ShowConversions();

private:
    int32_t SelectedEducation() const; // -1 unless exactly one education is selected and current

    frmZoekenControls& mC;
    SearchSession& mSession;
    SearchStatusBar& mStatus;
    std::function<bool()> mConversionsShown;
};
