#pragma once

#include "rules/opening/AboutLayout.h"

#include <QDialog>
#include <array>
#include <memory>

class CReadIniFile;
class QFrame;
class QLabel;
class QPushButton;

// The information box ("&Info"): texts and picture from the settings file, read again at
// every activation. There is at most one box; closing it unloads it.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

    // Shows the one box (loading it when it is not open), modeless, and activates it.
    static void Show(QWidget* owner);

    void reject() override; // Escape closes the box like OK

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void BuildControls();
    void ApplyTexts(const CReadIniFile& ini);
    void Form_Activate();
    void PlaceControls();

    std::unique_ptr<CReadIniFile> moIniFile;

    QLabel* imgInfo = nullptr;
    std::array<QLabel*, kAboutRows> rows{}; // lbl1, lblVersion, lbl2, lbl3, lbl5 .. lbl8
    std::array<QLabel*, 3> lblDisclaimer{};
    QPushButton* cmdOK = nullptr;
    QLabel* picIcon = nullptr;
    std::array<QFrame*, 2> Line1{};
};
