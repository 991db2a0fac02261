#pragma once

#include <QFont>

// The windows' design fonts (Arial, MS Sans Serif). Where the design font is missing, a
// sans serif of about its width takes its place, so that the texts keep about the width
// the windows were designed for.
QFont DesignFont(const char* family, double points, bool bold = false);
