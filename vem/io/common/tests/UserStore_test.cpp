#include "io/common/UserStore.h"
#include "rules/settings/Options.h"
#include "testsupport/FifoWatch.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

TEST(UserStore, KeepsItsValuesWhereQSettingsKeepsThem) {
    UserStore().SetValue("Settings/Proef", "waarde");
    const QSettings settings("VEM", "VEM");
    EXPECT_EQ(UserStore::FilePath(), settings.fileName());
    EXPECT_EQ(settings.value("Settings/Proef").toString(), "waarde");
    EXPECT_TRUE(UserStore().Contains("Settings/Proef"));
    QFile::remove(UserStore::FilePath());
}

// Anything but a regular file in place of the store's file, or of the organisation's file
// beside its folder that QSettings("VEM", "VEM") would read too, reads as an empty store,
// is never opened and is left as it is; a store read or written never waits for it.
TEST(UserStore, AnythingButARegularFileIsAnEmptyStoreLeftAlone) {
    const QString store = UserStore::FilePath();
    const QString organisation = QFileInfo(QFileInfo(store).path()).path() + "/VEM.conf";
    QDir().mkpath(QFileInfo(store).path());
    for (const QString& path : {store, organisation}) {
        UserStore().SetValue(OptionKey(Option::IgnoreAccents).c_str(), "1");
        QFile::remove(path);
        FifoWatch fifo(path);
        ASSERT_TRUE(fifo.made);
        const bool inPlace = path == store;
        EXPECT_EQ(UserStore().Value("Settings/Opstartscherm", "0").toString(), "0");
        EXPECT_EQ(ReadOptions().IsOn(Option::IgnoreAccents), !inPlace)
            << "the store's own value, if it is a file";
        StoreOption(Option::IgnoreAccents, false);
        UserStore().SetValue("Settings/Opstartscherm", "1");
        EXPECT_EQ(fifo.readers, 0) << path.toStdString();
        EXPECT_TRUE(fifo.StillAFifo()) << path.toStdString();
        QFile::remove(path);
    }
    QFile::remove(store);
    QDir().mkpath(store);
    UserStore().SetValue("Settings/Opstartscherm", "1");
    EXPECT_FALSE(UserStore().Contains("Settings/Opstartscherm"));
    EXPECT_TRUE(QFileInfo(store).isDir()) << "a folder in its place is left alone";
    QDir().rmdir(store);
}

} // namespace
