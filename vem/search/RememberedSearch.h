#pragma once

#include "search/SearchBands.h"
#include "search/frmZoekenControls.h"

// The search window as it was left, in the per-user store: the divider, the list's column
// widths, the level selection and the filter text.
void StoreSearchWindowOf(const frmZoekenControls& controls, double dividerLeft);
// Puts back what was stored, passing over values that do not fit (windowWidth in twips);
// true when the stored level selection was put back, so that it can be listed.
bool RestoreSearchWindowInto(frmZoekenControls& controls, SearchBands& bands, double windowWidth);
