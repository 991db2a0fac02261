/*
 * Holds the single definition of each flag the windows share.
 */
#include "ui/Globals.h"

bool gbAfsluiten = false;
bool gbOpeningsschermTonen = false;
bool gbZoekvensterViaMenu = false;
