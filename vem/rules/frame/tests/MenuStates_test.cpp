#include "rules/frame/MenuStates.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Kind = MenuEvent::Kind;

// The states as a string of seven flags in the order of MenuStates: Opslaan, Sorteren,
// ClearSelection, NaarOpeningsScherm, NaarZoekenScherm, Afkortingen, Help.
std::string Flags(const MenuStates& s) {
    std::string flags;
    // The expected strings below depend on this order; a flag added to MenuStates is not tested
    // until it is added here.
    for (bool on : {s.mnuOpslaan, s.mnuSorteren, s.mnuSelectieWissen, s.mnuNaarOpeningsScherm,
                    s.mnuNaarZoekenScherm, s.mnuAfkortingen, s.mnuHelp})
        flags += on ? '1' : '0';
    return flags;
}

TEST(MenuStates, EveryCommandIsEnabledBeforeAnyEvent) {
    EXPECT_EQ(Flags(MenuStates{}), "1111111");
}

TEST(MenuStates, EventSequenceTable) {
    struct Case {
        const char* name;
        std::vector<MenuEvent> events;
        const char* expected; // Flags after the last event
    };
    const MenuEvent loaded{Kind::SearchWindowLoaded}, activated{Kind::SearchWindowActivated},
        closed{Kind::SearchWindowClosed}, frame{Kind::FrameActivated}, forward{Kind::OpeningsschermForward};
    const Case cases[] = {
        {"the search window loads", {loaded}, "0101111"},
        {"and is activated", {loaded, activated}, "0011011"},
        {"a filled list can be saved and sorted",
         {loaded, activated, MenuEvent::ListShown(true, true)},
         "1111011"},
        {"an empty list can be neither", {loaded, activated, MenuEvent::ListShown(false, false)}, "0011011"},
        {"the frame's activation stops saving only",
         {loaded, activated, MenuEvent::ListShown(true, true), frame},
         "0111011"},
        {"the search window closes",
         {loaded, activated, MenuEvent::ListShown(true, true), closed},
         "0001111"},
        {"the opening screen in front", {forward}, "1001111"},
        {"opening screen, then the search window", {forward, loaded, activated}, "0011011"},
        {"the help document is missing", {MenuEvent::DocumentsMissing(false, true)}, "1111110"},
        {"both documents, and they stay off through the windows' events",
         {MenuEvent::DocumentsMissing(true, true), loaded, activated, MenuEvent::ListShown(true, true),
          closed},
         "0001100"},
    };
    for (const Case& c : cases) {
        MenuStates states;
        for (const MenuEvent& event : c.events)
            states = NextMenuStates(states, event);
        EXPECT_EQ(Flags(states), c.expected) << c.name;
    }
}

} // namespace
