#include "search/WindowIcon.h"

#include "rules/paths/ProgramFolder.h"
#include "rules/settings/SettingsTexts.h"
#include "ui/Pictures.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

void ClearIcon(QWidget& window) {
    const QWidget* holder = window.parentWidget();
    window.setWindowIcon(holder ? holder->windowIcon() : QApplication::windowIcon());
}

void ShowSettingsIcon(QWidget& window, const SettingsTexts& ini) {
    const std::string icon = ini.ZSIcon();
    if (icon.empty())
        return;
    if (auto picture = LoadPictureFile(ProgramPath(ini.PadProgBestanden(), icon)))
        window.setWindowIcon(QIcon(*picture));
}
