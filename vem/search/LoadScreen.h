#pragma once

#include "io/search/LoadClassification.h"

#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <memory>

class QSplashScreen;

// Shown while a long load of the classification runs, so that the program never looks
// dead: a small window naming the file being read and the educations read so far. It
// appears only once the load has taken longer than wachtMs and goes with the object.
class LoadScreen {
public:
    explicit LoadScreen(int wachtMs = 500);
    // The wait before the window appears for a load of an education file of this size: a
    // large file takes longer than a user waits for something to appear, so its window
    // comes at once; a small one would only flash it.
    static int WaitMs(int64_t educationFileBytes);
    ~LoadScreen();
    LoadScreen(const LoadScreen&) = delete;
    LoadScreen& operator=(const LoadScreen&) = delete;

    // The progress of LoadClassification (its LoadProgress).
    void Progress(const QString& pad, int32_t gelezen);
    // Any other long work: what is being done.
    void Show(const QString& tekst);
    // The window, once shown; nothing before.
    const QSplashScreen* Window() const { return mVenster.get(); }

    static QString Text(const QString& pad, int32_t gelezen);

private:
    QElapsedTimer mKlok;
    int mWachtMs;
    std::unique_ptr<QSplashScreen> mVenster;
};
