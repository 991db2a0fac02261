#pragma once

#include "rules/opening/OpeningLayout.h"
#include "rules/window/WindowSize.h"

#include <QCursor>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CReadIniFile;
class IMainFrame;
class QCheckBox;
class QFrame;
class QLabel;

// The start screen: title, picture and the eighteen links to the documents and the
// search window. The object lives from its first use to the end of the program;
// closing the screen only unloads (hides) it, and the next showing loads it anew.
class frmOpeningsScherm : public QWidget {
    Q_OBJECT

public:
    explicit frmOpeningsScherm(IMainFrame& main);
    ~frmOpeningsScherm() override;

    // Loads the screen when it is not loaded, shows it and gives it the focus.
    void Show();
    // Greys out (or enables) item k and its bullet.
    void SetItemEnabled(int k, bool enabled);
    bool IsItemEnabled(int k) const;
    // Loaded: from its load until it is closed.
    bool IsLoaded() const { return mbGeladen; }

    // The action of item index: open its document, or bring up the search window.
    void LabelItemActies(int index);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void BuildControls();
    void SetTabOrder();
    void Form_Initialize();
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void Form_Resize();
    void ApplyTexts();
    void ResetToDesignState();
    void SetCheckBoxFromFlag();
    void chkNietWeergeven_Click();

    // Highlights item h (not 16) and puts every other item in its normal state; -1 for none.
    void Highlight(int h);
    // The same look without touching the mouse pointer (for the link with the focus).
    void ShowMarker(int h);
    void SetItemState(int i, bool highlighted);
    void ItemMouseMove(int index, bool onBullet);
    int IndexOf(const QObject* control) const;

    void OpenDocumentItem(int index);
    void OpenSearchWindow();
    void ShowSearchWindowMaximised();

    OpeningSizes Measure() const;
    void PlaceControls();

    CReadIniFile& Ini();
    QString PicturePath(const std::string& fileValue);

    IMainFrame& mMain;
    std::unique_ptr<CReadIniFile> moIniFile;
    QString msAandachtspuntNormaal;
    QString msAandachtspuntBlauw;
    std::optional<QPixmap> mAandachtspuntNormaal;
    std::optional<QPixmap> mAandachtspuntBlauw;
    std::optional<QCursor> mCustomPointer;
    PreviousSize mVorigeGrootte;
    bool mbGeladen = false;
    bool mbGeactiveerd = false; // activated since the last load
    bool mbGecentreerd = false;

    QLabel* imgOpeningsScherm = nullptr;
    QLabel* lblKop = nullptr;
    QLabel* lblOnderschrift = nullptr;
    std::array<QLabel*, kOpeningsKopjes> lblKopje{};
    std::array<QLabel*, kOpeningsItems> lblItem{};
    std::array<QLabel*, kOpeningsItems> imgAandachtspunt{};
    QCheckBox* chkNietWeergeven = nullptr;
    QFrame* Line1 = nullptr;
    std::array<QFrame*, kOpeningsKopjes> Line2{};
};
