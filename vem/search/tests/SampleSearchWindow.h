#pragma once

#include "io/common/UserStore.h"
#include "models/EducationsModel.h"
#include "search/HighlightDelegate.h"
#include "search/frmZoeken.h"
#include "shell/MDIVEM.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"

#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <vector>

// The search window inside the frame over a copy of the sample program folder, with no
// option stored before the frame reads them (and none left behind).
class SampleSearchWindowTest : public ::testing::Test {
protected:
    SampleSearchWindowTest() {
        folder.CopyFrom(VEM_SAMPLE_DIR);
        main.resize(1280, 800);
        main.show();
        zoeken = &main.EnsureSearchWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    }

    void Search(const QString& filter) {
        zoeken->txtFilter->setText(filter);
        QTest::keyClick(zoeken->txtFilter, Qt::Key_Return);
    }

    EducationsModel& Model() const { return *static_cast<EducationsModel*>(zoeken->lvListView->model()); }
    const HighlightDelegate& Highlighting() const {
        return *static_cast<const HighlightDelegate*>(zoeken->lvListView->itemDelegate());
    }
    // The listed educations (0-based) in the order shown, none for the no-result row.
    std::vector<int32_t> Educations() const {
        std::vector<int32_t> lijst;
        for (int row = 0; row < Model().rowCount(); ++row)
            if (Model().Education(row) >= 0)
                lijst.push_back(Model().Education(row));
        return lijst;
    }

    struct WithoutStoredOptions {
        WithoutStoredOptions() { QSettings(UserStore::FilePath(), QSettings::IniFormat).clear(); }
        ~WithoutStoredOptions() { QSettings(UserStore::FilePath(), QSettings::IniFormat).clear(); }
    };
    WithoutStoredOptions schoon;
    TempProgramFolder folder;
    RecordingPlatform platform;
    MDIVEM main;
    frmZoeken* zoeken = nullptr;
};
