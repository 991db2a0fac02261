#pragma once

#include <QIcon>
#include <QLoggingCategory>
#include <QString>

class QApplication;
class QCoreApplication;

// Start-up messages (the program folder, the search window loaded), off unless asked for
// with QT_LOGGING_RULES="vem.start.info=true".
Q_DECLARE_LOGGING_CATEGORY(lcStart)

namespace Application {

// The program's own icon, at every size it was drawn for.
QIcon ProgramIcon();

// Dresses the application before its first window: name, version and desktop entry (so
// that the desktop matches the windows to the entry), the program's own icon for every
// window that names none, Qt's Dutch standard texts, and how memory is given back.
void Prepare(QApplication& app);

// Loads Qt's Dutch translation (qtbase_nl) from folder, so that standard buttons and
// dialogs read Dutch. True when it was found; without it Qt's texts stay English and
// nothing is reported.
bool InstallQtTranslation(QCoreApplication& app, const QString& folder);
// Qt's own translations folder.
QString QtTranslationsFolder();

} // namespace Application
