#pragma once

// Flags shared by the windows; all false when the program starts.
extern bool gbAfsluiten;           // start-up failed or was declined: windows that see it close
extern bool gbOpeningsschermTonen; // show the opening screen (mirrors the per-user setting)
extern bool gbZoekvensterViaMenu;  // the search window was opened with the menu; never cleared
