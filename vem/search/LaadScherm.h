#pragma once

#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <memory>

class QSplashScreen;

// Shown while a long load of the classification runs, so that the program never looks
// dead: a small window naming the file being read and the educations read so far. It
// appears only once the load has taken longer than wachtMs and goes with the object.
class LaadScherm {
public:
    explicit LaadScherm(int wachtMs = 500);
    ~LaadScherm();
    LaadScherm(const LaadScherm&) = delete;
    LaadScherm& operator=(const LaadScherm&) = delete;

    // The progress of LaadClassificatie (its LaadVoortgang).
    void Voortgang(const QString& pad, int32_t gelezen);
    // The window, once shown; nothing before.
    const QSplashScreen* Venster() const { return mVenster.get(); }

    static QString Tekst(const QString& pad, int32_t gelezen);

private:
    QElapsedTimer mKlok;
    int mWachtMs;
    std::unique_ptr<QSplashScreen> mVenster;
};
