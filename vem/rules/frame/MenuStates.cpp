/*
 * Computes the menu states after a window event from those before it, as a pure function: the
 * caller keeps the result and passes it in with the next event. A flag that a case does not name
 * keeps its value, so the outcome depends on the order of the events.
 */
#include "rules/frame/MenuStates.h"

MenuStates NextMenuStates(MenuStates states, const MenuEvent& event) {
    using Kind = MenuEvent::Kind;
    switch (event.kind) {
    case Kind::FrameActivated:
        states.mnuOpslaan = false;
        break;
    case Kind::OpeningsschermForward:
        states.mnuSorteren = false;
        states.mnuSelectieWissen = false;
        break;
    case Kind::SearchWindowLoaded:
        states.mnuOpslaan = false;
        states.mnuSelectieWissen = false;
        break;
    case Kind::SearchWindowActivated:
        states.mnuSorteren = false;
        states.mnuOpslaan = false;
        states.mnuNaarOpeningsScherm = true;
        states.mnuSelectieWissen = true;
        states.mnuNaarZoekenScherm = false;
        break;
    case Kind::SearchWindowClosed:
        states.mnuSorteren = false;
        states.mnuOpslaan = false;
        states.mnuSelectieWissen = false;
        states.mnuNaarZoekenScherm = true;
        break;
    case Kind::ListShown:
        states.mnuOpslaan = event.opslaan;
        states.mnuSorteren = event.sorteren;
        break;
    case Kind::DocumentsMissing:
        // The old value takes part, so a command once switched off stays off: a later report with
        // false cannot enable it again, and no other case sets these two flags.
        states.mnuAfkortingen = states.mnuAfkortingen && !event.afkortingenOntbreken;
        states.mnuHelp = states.mnuHelp && !event.helpOntbreekt;
        break;
    }
    return states;
}
