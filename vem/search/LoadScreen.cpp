#include "search/LoadScreen.h"

#include "rules/paths/ProgramFolder.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QSplashScreen>

LoadScreen::LoadScreen(int wachtMs)
    : mWachtMs(wachtMs) {
    mKlok.start();
}

LoadScreen::~LoadScreen() = default;

int LoadScreen::WaitMs(int64_t educationFileBytes) {
    constexpr int64_t kAtOnce = int64_t{32} << 20; // about 150,000 educations, some 0.2 s of loading
    return educationFileBytes >= kAtOnce ? 0 : 500;
}

QString LoadScreen::Text(const QString& pad, int32_t gelezen) {
    return QStringLiteral("Inlezen van %1\n%2 opleidingen gelezen")
        .arg(ShownPath(pad), QLocale(QLocale::Dutch).toString(gelezen));
}

void LoadScreen::Progress(const QString& pad, int32_t gelezen) {
    Show(Text(pad, gelezen));
}

// The window paints itself at once; only its own painting is let through, never the
// user's input, so that nothing else runs in the middle of the work.
void LoadScreen::Show(const QString& tekst) {
    if (!mVenster) {
        if (mKlok.elapsed() < mWachtMs)
            return;
        QPixmap achtergrond(520, 90);
        achtergrond.fill(QApplication::palette().color(QPalette::Window));
        QPainter rand(&achtergrond);
        rand.setPen(QApplication::palette().color(QPalette::Dark));
        rand.drawRect(achtergrond.rect().adjusted(0, 0, -1, -1));
        rand.end();
        mVenster = std::make_unique<QSplashScreen>(achtergrond);
        mVenster->setObjectName("LaadScherm");
        mVenster->setCursor(Qt::WaitCursor);
        mVenster->show();
    }
    if (mVenster->message() != tekst)
        mVenster->showMessage(tekst, Qt::AlignCenter, QApplication::palette().color(QPalette::WindowText));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
