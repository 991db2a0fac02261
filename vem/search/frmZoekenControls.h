#pragma once

#include "rules/search/SearchRules.h"

#include <QListWidget>
#include <QTreeView>
#include <array>

class QEvent;
class QGroupBox;
class SettingsTexts;
class QObject;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QStatusBar;
class QTreeWidget;
class QWidget;

// The level list: tells when the mouse button is released over it, after the list has
// handled the release itself.
class LevelList final : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

signals:
    void MouseUp();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The list of educations: tells when a left click ends on the empty space below the rows,
// after the view has cleared its selection there (it emits clicked() only on a row). While
// it has no rows it paints its empty text, if any, centred in its area: painted, not a row,
// so that no command reads or saves it.
class EducationList final : public QTreeView {
    Q_OBJECT

public:
    using QTreeView::QTreeView;

    void SetEmptyText(const QString& text);
    const QString& EmptyText() const { return mEmptyText; }

signals:
    void ClickedOutsideRows();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString mEmptyText;
};

// The search window's controls under the names of its design, made in the window by
// MakeControls; the window lays them out, fills them and handles their signals.
struct frmZoekenControls {
    // Makes the controls in window, each under its name, with their fixed texts and the
    // descriptions a screen reader tells; the list gets its model from the window.
    void MakeControls(QWidget& window);
    // Tab follows the reading order: level list, filter, tree, list, panel.
    void SetTabOrder();
    // A screen reader names each control by its visible caption or the label beside it.
    void SetAccessibleNames(QWidget& window);
    // One focus frame follows the focus to the item views, which draw none of their own.
    void FollowFocusWithFrame(QWidget& window);
    // The level list as the user left it: entry texts and selected flags.
    LevelChoice LevelChoiceShown() const;
    // A selection of several levels: a refused combination is told (refusal: the settings'
    // text) and leaves one entry selected, false then; otherwise the last selected entry
    // becomes the current one.
    bool AcceptSeveralLevels(QWidget& window, const std::string& refusal);
    // Panel fields 2 to 5 as the node's rule gives them (a field without a text stays).
    void ShowNodePanel(const NodeRule& node);
    // The captions the settings give, and the names a screen reader tells from them.
    void SetCaptions(QWidget& window, const SettingsTexts& ini);
    // Whether what came to receiver makes a look-up for the list moot: an edit of the filter
    // text (typing, Enter, pasting) or Esc in the window.
    bool IsNewerSearch(const QWidget& window, const QObject& receiver, const QEvent& event) const;

    QGroupBox* fraSelectie = nullptr;
    LevelList* lstNiveau = nullptr;
    QGroupBox* fraFilter = nullptr;
    QLineEdit* txtFilter = nullptr;
    QGroupBox* fraHuidigeSelectie = nullptr;
    std::array<QLineEdit*, 6> txtHuidigeSelectie{};
    std::array<QLabel*, 6> lblHuidigeSelectie{};
    std::array<QLabel*, 2> lblTitle{};
    QTreeWidget* tvTreeView = nullptr;
    EducationList* lvListView = nullptr;
    QWidget* imgSplitter = nullptr; // the divider strip between tree and list
    QWidget* picSplitter = nullptr; // the grey bar shown while the divider is dragged
    QStatusBar* sbStatusBar = nullptr;
    QLabel* mStatusPanel1 = nullptr; // the count or the position
    QLabel* mStatusPanel2 = nullptr; // sbStatusBar_Panel2
};
