#ifdef VEM_TEST_WIDGETS
#include "ui/QtPlatform.h"

#include <QApplication>
#else
#include <QCoreApplication>
#endif
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

QtMessageHandler gStandardHandler = nullptr;

// The offscreen platform says so each time a window asks for what it lacks (raising a
// window, size hints); that is no news to a test.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (gStandardHandler)
        gStandardHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

// gtest main for the program's tests: a private folder for per-user settings (and a
// runtime folder), made before anything reads them, and for the windows' tests a
// QApplication on the offscreen platform with Qt's dialogs as the platform; the rules'
// tests get a QCoreApplication.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("APPDATA", config.path().toLocal8Bit()); // where the per-user store lies on Windows
    QTemporaryDir runtime;                           // private (0700), as Qt wants its runtime folder
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    gStandardHandler = qInstallMessageHandler(QuietOffscreenNotes);
#ifdef VEM_TEST_WIDGETS
    QApplication app(argc, argv);
    InstallQtPlatform();
#else
    QCoreApplication app(argc, argv);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
