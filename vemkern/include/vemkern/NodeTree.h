#pragma once

// The tree of fields of study: group nodes (root, sectors, subsectors, rubrieksgroepen)
// and end nodes (rubrieken). Every node carries a code, a description and its level set:
// "N" plus each level code added, run together ('N11N12N21'). A group node owns its
// children; nodes are shared through std::shared_ptr.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vemkern {

// The node interface. The text fields and the level-set rules are the same for both
// node classes and live here; only Show differs. Nodes live in std::shared_ptr (the
// root too: std::make_shared<CGroupNode>()), so that FindNode can hand out the node itself.
class INode : public std::enable_shared_from_this<INode> {
public:
    virtual ~INode();

    virtual std::string Code() const;
    virtual void SetCode(std::string sCode);
    virtual std::string Omschrijving() const;
    virtual void SetOmschrijving(std::string sOmschrijving);
    // Appends "N" + NewNiveauSubNiveau unless the level set already contains that text.
    virtual void AddNiveauSubNiveau(const std::string& NewNiveauSubNiveau);
    // True when the level set contains sNiveauSubNiveau ('N1' or 'N12').
    virtual bool HasNiveauSubNiveau(const std::string& sNiveauSubNiveau) const;
    // indent spaces, code, one space, description; a group node adds each child's
    // Show(indent + 3) after CR LF. No line end after the last line.
    virtual std::string Show(int32_t indent) const = 0;
    virtual std::string NiveauSubNiveau() const;
    virtual void SetNiveauSubNiveau(std::string sNiveauSubNiveau);

protected:
    INode() = default;
    INode(const INode&) = default;
    INode& operator=(const INode&) = default;

    // The node's own line of Show.
    std::string ShowLine(int32_t indent) const;

private:
    std::string mCode;
    std::string mOmschrijving;
    std::string mNiveauSubNiveau;
};

// The ordered children of one group node, each under a key: its code when it was added.
// Keys compare without letter case; the order of adding is kept; positions are 1-based.
class CNodes {
public:
    int32_t Count() const;
    // Raises kErrDuplicateKey when a child with the same key exists.
    void Add(std::shared_ptr<INode> oNode);
    // Raises kErrOutOfRange for i outside 1 to Count.
    std::shared_ptr<INode> Item(int32_t i) const;
    // Raises kErrInvalidArgument when no child has the key.
    std::shared_ptr<INode> ItemByKey(const std::string& sKey) const;

private:
    std::vector<std::shared_ptr<INode>> mNodes;
    std::unordered_map<std::string, std::size_t> mPositionByKey; // case-folded key -> index in mNodes
};

class CEndNode;

class CGroupNode : public INode {
public:
    CNodes& SubNodes() { return mSubNodes; }
    const CNodes& SubNodes() const { return mSubNodes; }
    std::shared_ptr<CGroupNode> AddGroupNode(const std::string& sCode, const std::string& sOmschrijving);
    std::shared_ptr<CEndNode> AddEndNode(const std::string& sCode, const std::string& sOmschrijving);
    // Depth first, pre-order, children in the order of adding; exact comparison of codes.
    // nullptr when no node has the code.
    std::shared_ptr<INode> FindNode(const std::string& sCode) const;
    std::string Show(int32_t indent) const override;

private:
    CNodes mSubNodes;
};

class CEndNode : public INode {
public:
    std::string VEMCode() const { return mVEMCode; }
    void SetVEMCode(std::string sVEMCode) { mVEMCode = std::move(sVEMCode); }
    std::string Show(int32_t indent) const override;

private:
    std::string mVEMCode;
};

} // namespace vemkern
