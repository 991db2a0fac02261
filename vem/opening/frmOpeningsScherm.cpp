#include "opening/frmOpeningsScherm.h"

#include "shell/MDIVEM.h"

frmOpeningsScherm::frmOpeningsScherm(MDIVEM& main)
    : QWidget(nullptr, Qt::Window)
    , mMain(main) {
    setObjectName("frmOpeningsScherm");
}

frmOpeningsScherm::~frmOpeningsScherm() = default;

void frmOpeningsScherm::Toon() {
    show();
}
void frmOpeningsScherm::SetItemEnabled(int, bool) {}
bool frmOpeningsScherm::IsItemEnabled(int) const {
    return true;
}
