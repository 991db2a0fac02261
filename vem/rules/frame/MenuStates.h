#pragma once

// The enabled state of the main window's menu commands that change while the program
// runs, and the one rule that moves them on at each event of the windows. Every other
// command stays enabled.
struct MenuStates {
    bool mnuOpslaan = true; // the "Opslaan ..." submenu
    bool mnuSorteren = true;
    bool mnuSelectieWissen = true;
    bool mnuNaarOpeningsScherm = true;
    bool mnuNaarZoekenScherm = true;
    bool mnuAfkortingen = true;
    bool mnuHelp = true;

    bool operator==(const MenuStates&) const = default;
};

struct MenuEvent {
    enum class Kind {
        FrameActivated,        // the main window is activated
        OpeningsschermForward, // the opening screen chosen at start-up comes in front
        SearchWindowLoaded,    // the search window has loaded
        SearchWindowActivated, // the search window is activated
        SearchWindowClosed,    // the search window closes
        ListShown,             // the list was (re)filled: saving and sorting as it allows
        DocumentsMissing,      // the start-up found documents absent
    };
    Kind kind;
    bool opslaan = false;              // ListShown: the list can be saved
    bool sorteren = false;             // ListShown: the list can be sorted
    bool afkortingenOntbreken = false; // DocumentsMissing: the abbreviations document is absent
    bool helpOntbreekt = false;        // DocumentsMissing: the help document is absent

    static MenuEvent ListShown(bool opslaan, bool sorteren) { return {Kind::ListShown, opslaan, sorteren}; }
    static MenuEvent DocumentsMissing(bool afkortingen, bool help) {
        return {Kind::DocumentsMissing, false, false, afkortingen, help};
    }
};

// The menu states after event, from those before it.
MenuStates NextMenuStates(MenuStates states, const MenuEvent& event);
