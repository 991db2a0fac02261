#pragma once

#include "rules/common/Options.h"
#include "rules/common/WindowState.h"

#include <QRect>
#include <QString>
#include <string>
#include <vector>

// What is remembered per user (QSettings "VEM", "VEM"): the options, the window and the
// last search, and the start-up choice.

// The options as stored for this user, and storing one of them.
Options ReadOptions();
void StoreOption(Option optie, bool aan);

// The window and the last search as the user left them.
WindowState ReadWindowState();
void StoreFrame(const QRect& geometrie, bool gemaximaliseerd);
void StoreSearchWindow(double scheiding, const std::vector<double>& kolombreedtes, const std::vector<int>& niveaus,
                       const QString& filter);

// The per-user start-up choice (Settings/Opstartscherm): the stored text ("0" when none)
// and storing "1" or "0".
std::string ReadOpstartscherm();
void StoreOpstartscherm(bool bTonen);
