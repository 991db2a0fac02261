#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <optional>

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
