#pragma once

#include <QApplication>
#include <QPalette>
#include <QStyle>

// A dark palette as desktops give one: light texts on dark grey windows, fields and
// buttons, greyed texts in a middle grey.
inline QPalette DarkPalette() {
    QPalette dark(QColor(53, 53, 53));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::WindowText, QColor(240, 240, 240));
        dark.setColor(group, QPalette::Text, QColor(240, 240, 240));
        dark.setColor(group, QPalette::ButtonText, QColor(240, 240, 240));
        dark.setColor(group, QPalette::Base, QColor(42, 42, 42));
        dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return dark;
}

// While the object lives the application draws in the Fusion style, with `palette` when
// one is given (else the style's own); the style and palette it had come back afterwards.
class ScopedLook {
public:
    explicit ScopedLook(const QPalette* palette = nullptr)
        : mStyle(QApplication::style()->name()) {
        QApplication::setStyle("Fusion");
        QApplication::setPalette(palette ? *palette : QApplication::style()->standardPalette());
    }
    ~ScopedLook() {
        QApplication::setStyle(mStyle);
        QApplication::setPalette(QPalette());
    }
    ScopedLook(const ScopedLook&) = delete;
    ScopedLook& operator=(const ScopedLook&) = delete;

private:
    QString mStyle;
};
