#pragma once

#include "rules/settings/Options.h"
#include "rules/window/WindowState.h"

#include <QRect>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <optional>
#include <string>
#include <vector>

// The per-user store: the settings file VEM/VEM.conf in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config), where QSettings("VEM", "VEM") keeps its values.
// Only a regular file (or none yet) is read or written there: anything else in its place
// (a FIFO would block the start for good, a device never ends) reads as an empty store
// and is left alone.
class UserStore {
public:
    UserStore();

    QVariant Value(const QString& key, const QVariant& defaultValue = {}) const;
    bool Contains(const QString& key) const;
    void SetValue(const QString& key, const QVariant& value);

    // The path of the store's file.
    static QString FilePath();

private:
    std::optional<QSettings> mStore; // nothing: something other than a file is in its place
};

// What is remembered per user in that store: the options, the window and the last
// search, and the start-up choice.

// The options as stored for this user, and storing one of them.
Options ReadOptions();
void StoreOption(Option optie, bool aan);

// The window and the last search as the user left them.
WindowState ReadWindowState();
void StoreFrame(const QRect& geometrie, bool gemaximaliseerd);
void StoreSearchWindow(double scheiding, const std::vector<double>& kolombreedtes,
                       const std::vector<int>& niveaus, const QString& filter);

// The per-user start-up choice (Settings/Opstartscherm): the stored text ("0" when none)
// and storing "1" or "0".
std::string ReadOpstartscherm();
void StoreOpstartscherm(bool bTonen);
