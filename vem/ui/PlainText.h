#pragma once

#include <QString>

class QLabel;
class QWidget;

// Texts from the settings and data files are never read as markup: a label shows them
// character for character (a label would otherwise guess rich text from "<b>" and load
// any file an "<img>" names), and a window caption keeps a "[*]" of its own.
QLabel* NewPlainLabel(QWidget* parent, const QString& text = {});
void SetPlainWindowTitle(QWidget* window, const QString& title);
