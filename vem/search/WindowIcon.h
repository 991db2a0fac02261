#pragma once

class QWidget;
class SettingsTexts;

// Clears the window's icon: it shows the icon of what holds it (the frame's), as a window
// that never had one does; a null icon would show the toolkit's logo in the title and in
// the frame's menu bar.
void ClearIcon(QWidget& window);
// The search window's icon of the settings (ZSIcon in the program folder), when it names
// one that loads.
void ShowSettingsIcon(QWidget& window, const SettingsTexts& ini);
