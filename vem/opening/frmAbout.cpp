#include "opening/frmAbout.h"

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmAbout");
}

frmAbout::~frmAbout() = default;

void frmAbout::Toon(QWidget*) {}
