#pragma once

#include <QDialog>

// The information box ("&Info"): texts and picture from the settings file.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

    // Shows the one box (loading it when it is not open), modeless, and activates it.
    static void Toon(QWidget* owner);
};
