#include "search/NodeTree.h"

#include "rules/paths/ProgramFolder.h"
#include "rules/settings/SettingsTexts.h"
#include "rules/text/Text.h"
#include "search/KeyMoves.h"
#include "ui/Pictures.h"
#include "ui/PlainText.h"

#include <vemkern/VemError.h>

#include <QKeyEvent>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {
constexpr int kKeyRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
const QString kClosed = QStringLiteral("Closed");
const QString kOpen = QStringLiteral("Open");
} // namespace

NodeTree::NodeTree(QTreeWidget& view, std::map<QString, QIcon>& pictures)
    : mView(view)
    , mPictures(pictures) {
    QObject::connect(&mView, &QTreeWidget::itemExpanded, &mView,
                     [this](QTreeWidgetItem* node) { SetPicture(*node, kOpen); });
    QObject::connect(&mView, &QTreeWidget::itemCollapsed, &mView,
                     [this](QTreeWidgetItem* node) { SetPicture(*node, kClosed); });
}

void NodeTree::Show(std::vector<TreeRow> rows) {
    if (!rows.empty() && rows == mRows && mView.topLevelItemCount() > 0) {
        Reset();
        return;
    }
    mView.clear();
    std::map<std::string, QTreeWidgetItem*> items;
    for (const TreeRow& row : rows) {
        auto* item = row.parentKey.empty() ? new QTreeWidgetItem(&mView)
                                           : new QTreeWidgetItem(items.at(row.parentKey));
        item->setText(0, ToQtViewLine(row.text));
        item->setData(0, kKeyRole, ToQt(row.key));
        SetPicture(*item, kClosed);
        items[row.key] = item;
    }
    mRows = std::move(rows);
}

void NodeTree::Forget() {
    mView.clear();
    mRows.clear();
}

std::string NodeTree::KeyOf(const QTreeWidgetItem& node) {
    return FromQt(node.data(0, kKeyRole).toString());
}

bool NodeTree::KeyChoosesNode(QKeyEvent& event) {
    const int key = event.key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        !(event.modifiers() & ~Qt::KeypadModifier) && mView.currentItem())
        return true;
    return DeliverKeyPress(mView, event).current;
}

void NodeTree::Reset() {
    for (QTreeWidgetItemIterator it(&mView); *it; ++it)
        if ((*it)->data(0, kImageRole).toString() != kClosed)
            SetPicture(**it, kClosed);
    mView.clearSelection(); // told to the nodes, which a reset of the view leaves selected
    mView.reset();
}

void NodeTree::SetPicture(QTreeWidgetItem& node, const QString& key) {
    node.setData(0, kImageRole, key);
    node.setIcon(0, mPictures[key]);
}

void LoadNodePictures(const SettingsTexts& ini, std::map<QString, QIcon>& pictures) {
    const std::string folder = ini.PadProgBestanden();
    for (const auto& [key, file] : {std::pair{kClosed, ini.ICClosed()}, {kOpen, ini.ICOpen()}}) {
        const std::optional<QPixmap> picture = LoadPictureFile(ProgramPath(folder, file));
        if (!picture)
            throw vemkern::VemError(vemkern::kErrFailedOpen, "frmZoeken.Form_Load",
                                    "Failed to load picture: " + FileSystemName(ProgramPath(folder, file)));
        pictures[key] = QIcon(*picture);
    }
}
