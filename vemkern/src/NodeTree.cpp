/*
 * Builds, searches and prints a tree of coded nodes. A group creates a child, fills in its code
 * and then hands it to its child list, which keeps the order of adding in a vector and maps
 * lower-cased codes to positions in it. Searching and printing recurse through the groups in
 * vector order. The map keeps the code a child had when added, so a later SetCode changes what
 * FindNode matches but not what ItemByKey does.
 */
#include <vemkern/Cp1252.h>
#include <vemkern/NodeTree.h>
#include <vemkern/VemError.h>

#include <algorithm>

namespace vemkern {

namespace {

std::string FoldedKey(const std::string& key) {
    return LowerCp1252(key);
}

} // namespace

// ------------------------------------------------------------------------------- INode

INode::~INode() = default;

std::string INode::Code() const {
    return mCode;
}
void INode::SetCode(std::string sCode) {
    mCode = std::move(sCode);
}
std::string INode::Omschrijving() const {
    return mOmschrijving;
}
void INode::SetOmschrijving(std::string sOmschrijving) {
    mOmschrijving = std::move(sOmschrijving);
}
std::string INode::NiveauSubNiveau() const {
    return mNiveauSubNiveau;
}
void INode::SetNiveauSubNiveau(std::string sNiveauSubNiveau) {
    mNiveauSubNiveau = std::move(sNiveauSubNiveau);
}

void INode::AddNiveauSubNiveau(const std::string& NewNiveauSubNiveau) {
    // Adding "11" and then "12" gives "N11N12"; a second "11" changes nothing. An empty text is
    // found in every string, so it adds nothing either.
    if (mNiveauSubNiveau.find(NewNiveauSubNiveau) == std::string::npos)
        mNiveauSubNiveau.append("N").append(NewNiveauSubNiveau);
}

// A node to which nothing was added answers false to every query, the empty one too.
bool INode::HasNiveauSubNiveau(const std::string& sNiveauSubNiveau) const {
    return !mNiveauSubNiveau.empty() && mNiveauSubNiveau.find(sNiveauSubNiveau) != std::string::npos;
}

std::string INode::ShowLine(int32_t indent) const {
    // A negative indent counts as 0; converted to size_t it would ask for an enormous string.
    std::string line(static_cast<std::size_t>(std::max(indent, 0)), ' ');
    return line.append(mCode).append(" ").append(mOmschrijving);
}

// ------------------------------------------------------------------------------ CNodes

int32_t CNodes::Count() const {
    return static_cast<int32_t>(mNodes.size());
}

void CNodes::Add(std::shared_ptr<INode> oNode) {
    if (!oNode)
        throw VemError(kErrInvalidArgument, "CNodes.Add", "No node given");
    const std::string key = oNode->Code();
    // The size before the push is the index the new child will get. A taken key leaves the map as
    // it was.
    const auto [position, added] = mPositionByKey.try_emplace(FoldedKey(key), mNodes.size());
    if (!added)
        throw VemError(kErrDuplicateKey, "CNodes.Add", "Duplicate key: " + key);
    try {
        mNodes.push_back(std::move(oNode));
    } catch (...) {
        // Without this, a failed push would leave a key pointing past the end of the vector.
        mPositionByKey.erase(position);
        throw;
    }
}

std::shared_ptr<INode> CNodes::Item(int32_t i) const {
    if (i < 1 || i > Count())
        throw VemError(kErrOutOfRange, "CNodes.Item", "Index out of range: " + std::to_string(i));
    return mNodes[static_cast<std::size_t>(i - 1)];
}

std::shared_ptr<INode> CNodes::ItemByKey(const std::string& sKey) const {
    const auto found = mPositionByKey.find(FoldedKey(sKey));
    if (found == mPositionByKey.end())
        throw VemError(kErrInvalidArgument, "CNodes.ItemByKey", "No node with key: " + sKey);
    // The stored index stays right because children are only appended, never removed or reordered.
    return mNodes[found->second];
}

// -------------------------------------------------------------------------- CGroupNode

std::shared_ptr<CGroupNode> CGroupNode::AddGroupNode(const std::string& sCode,
                                                     const std::string& sOmschrijving) {
    auto node = std::make_shared<CGroupNode>();
    // The code must be set before Add, which reads it as the key. On a duplicate Add throws and
    // the new node is discarded.
    node->SetCode(sCode);
    node->SetOmschrijving(sOmschrijving);
    mSubNodes.Add(node);
    return node;
}

std::shared_ptr<CEndNode> CGroupNode::AddEndNode(const std::string& sCode, const std::string& sOmschrijving) {
    auto node = std::make_shared<CEndNode>();
    node->SetCode(sCode);
    node->SetOmschrijving(sOmschrijving);
    mSubNodes.Add(node);
    return node;
}

std::shared_ptr<INode> CGroupNode::FindNode(const std::string& sCode) const {
    // In a const method shared_from_this gives a pointer to const, hence the cast. It throws
    // std::bad_weak_ptr when no shared_ptr owns this group.
    if (Code() == sCode)
        return std::const_pointer_cast<INode>(shared_from_this());
    for (int32_t i = 1; i <= mSubNodes.Count(); ++i) {
        auto child = mSubNodes.Item(i);
        // A group compares its own code first in the recursive call, so only other nodes are
        // compared here.
        if (const auto group = std::dynamic_pointer_cast<CGroupNode>(child)) {
            if (auto found = group->FindNode(sCode))
                return found;
        } else if (child->Code() == sCode) {
            return child;
        }
    }
    return nullptr;
}

std::string CGroupNode::Show(int32_t indent) const {
    std::string shown = ShowLine(indent);
    // The line end goes before each child, so none follows the last line. From indent 0, children
    // start at 3 and grandchildren at 6.
    for (int32_t i = 1; i <= mSubNodes.Count(); ++i)
        shown.append("\r\n").append(mSubNodes.Item(i)->Show(indent + 3));
    return shown;
}

// ---------------------------------------------------------------------------- CEndNode

std::string CEndNode::Show(int32_t indent) const {
    return ShowLine(indent);
}

} // namespace vemkern
