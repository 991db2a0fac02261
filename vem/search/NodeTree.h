#pragma once

#include "rules/search/SearchRules.h"

#include <QIcon>
#include <QString>
#include <map>
#include <string>
#include <vector>

class QKeyEvent;
class QTreeWidget;
class QTreeWidgetItem;
class SettingsTexts;

// The tree view's nodes as the tree rows give them: each with its key, and the picture
// ("Closed", "Open") of its state.
class NodeTree {
public:
    // pictures: by key, filled by LoadNodePictures.
    NodeTree(QTreeWidget& view, std::map<QString, QIcon>& pictures);

    // Shows the rows. The nodes are made again only when they change: the same nodes are
    // left as making them again would leave them (every node collapsed with the "Closed"
    // picture, none current or selected, the view's own state as after a new model).
    void Show(std::vector<TreeRow> rows);
    // No tree, and no rows to compare the next ones with.
    void Forget();
    // The rows shown, as made by Show.
    const std::vector<TreeRow>& Rows() const { return mRows; }

    static std::string KeyOf(const QTreeWidgetItem& node);
    // Handles a key press in the view: true when it chose the current node (Enter or Space
    // on it, or a key that moved it).
    bool KeyChoosesNode(QKeyEvent& event);

private:
    void Reset();
    void SetPicture(QTreeWidgetItem& node, const QString& key);

    QTreeWidget& mView;
    std::map<QString, QIcon>& mPictures;
    std::vector<TreeRow> mRows;
};

// The node pictures of the settings (ICClosed, ICOpen); one that cannot be loaded raises
// the failed-open error naming its file.
void LoadNodePictures(const SettingsTexts& ini, std::map<QString, QIcon>& pictures);
