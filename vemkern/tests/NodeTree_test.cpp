/*
 * Checks a tree of group and end nodes: finding a node by code, showing the tree as indented text,
 * who keeps the nodes alive, the keyed list below a group and the string of levels in each node.
 * FiveNodeTree builds one small tree for the first three tests; the others make their own nodes.
 * Expected errors go through Raised, which hands back the VemError so that its number and source
 * can be compared.
 */
#include <vemkern/NodeTree.h>
#include <vemkern/VemError.h>
#include <vemkern/testing/Raised.h>

#include <gtest/gtest.h>

#include <functional>

namespace vemkern {
namespace {

// Root '0' with the sectors '10' and '15'; below '10' the subsector '11', below that
// the group '111' and below that the end node '1111'.
class FiveNodeTree : public ::testing::Test {
protected:
    FiveNodeTree() {
        root->SetCode("0");
        root->SetOmschrijving("Alle");
        sector10 = root->AddGroupNode("10", "Techniek");
        sector15 = root->AddGroupNode("15", "Zorg");
        subsector11 = sector10->AddGroupNode("11", "Bouw");
        group111 = subsector11->AddGroupNode("111", "Hout");
        end1111 = group111->AddEndNode("1111", "Timmeren");
    }
    // This initializer runs before the constructor's body, which already needs root.
    std::shared_ptr<CGroupNode> root = std::make_shared<CGroupNode>();
    // Kept so that tests can compare pointers. They also own their nodes, so a test about lifetime
    // must reset them first.
    std::shared_ptr<CGroupNode> sector10, sector15, subsector11, group111;
    std::shared_ptr<CEndNode> end1111;
};

TEST_F(FiveNodeTree, FindNodeSearchesDepthFirstInOrder) {
    const struct {
        const char* code;
        std::shared_ptr<INode> found;
    } cases[] = {
        {"0", root},      {"1111", end1111}, {"15", sector15},   {"111", group111},
        {"999", nullptr}, {"", nullptr},     {"1111 ", nullptr},
    };
    // Compares the pointers, so a different node with an equal code would fail. "1111 " finds
    // nothing because the space is not trimmed.
    for (const auto& c : cases)
        EXPECT_EQ(root->FindNode(c.code), c.found) << "code '" << c.code << "'";
    EXPECT_EQ(sector15->FindNode("11"), nullptr) << "only the node and what lies below it";
    EXPECT_TRUE(std::dynamic_pointer_cast<CEndNode>(root->FindNode("1111")));
}

// Each level adds three spaces, so "1111", four levels down, gets twelve. Line ends stand between
// the nodes, with none after the last.
TEST_F(FiveNodeTree, ShowIndentsEachLevelByThree) {
    EXPECT_EQ(root->Show(0), "0 Alle\r\n"
                             "   10 Techniek\r\n"
                             "      11 Bouw\r\n"
                             "         111 Hout\r\n"
                             "            1111 Timmeren\r\n"
                             "   15 Zorg");
    EXPECT_EQ(end1111->Show(0), "1111 Timmeren");
    const std::shared_ptr<INode> asInterface = sector15;
    // The argument is a number of spaces, not of levels.
    EXPECT_EQ(asInterface->Show(2), "  15 Zorg");
}

// Once the fixture's own pointers are gone, root alone keeps the leaf alive. A child that owned
// its parent would form a cycle, and the last check would fail.
TEST_F(FiveNodeTree, ReleasingTheRootReleasesTheTree) {
    const std::weak_ptr<CEndNode> leaf = end1111;
    sector10.reset();
    sector15.reset();
    subsector11.reset();
    group111.reset();
    end1111.reset();
    EXPECT_FALSE(leaf.expired());
    root.reset();
    EXPECT_TRUE(leaf.expired());
}

// A code must be unique among the children of one parent, where groups and end nodes share the
// same keys. The refused adds leave the list with its one node.
TEST(GroupNode, DuplicateCodesUnderOneParentOnly) {
    auto root = std::make_shared<CGroupNode>();
    auto first = root->AddGroupNode("10", "Techniek");
    auto second = root->AddGroupNode("15", "Zorg");
    auto earlier = first->AddGroupNode("11", "Bouw");
    auto later = second->AddGroupNode("11", "Verpleging");
    EXPECT_EQ(root->FindNode("11"), earlier) << "the same code under two parents finds the earlier branch";

    const VemError group = Raised([&] { first->AddGroupNode("11", "Nog eens"); });
    EXPECT_EQ(group.Number(), kErrDuplicateKey);
    EXPECT_EQ(group.Source(), "CNodes.Add");
    const VemError end = Raised([&] { first->AddEndNode("11", "Nog eens"); });
    EXPECT_EQ(end.Number(), kErrDuplicateKey);
    EXPECT_EQ(first->SubNodes().Count(), 1);
    EXPECT_EQ(first->SubNodes().Item(1), earlier);
}

// The codes are added out of alphabetical order to show that Item, which counts from 1, follows
// the adding. The lookups swap the case of accented letters too, not just of A to Z.
TEST(Nodes, KeysIgnoreLetterCaseAndKeepTheOrderOfAdding) {
    CGroupNode parent;
    auto c = parent.AddEndNode("c", "");
    auto ab = parent.AddEndNode("Ab", "");
    auto e = parent.AddEndNode("\xC9t\xE9", ""); // "Été" in Windows-1252
    const CNodes& nodes = parent.SubNodes();
    ASSERT_EQ(nodes.Count(), 3);
    EXPECT_EQ(nodes.Item(1), c);
    EXPECT_EQ(nodes.Item(2), ab);
    EXPECT_EQ(nodes.Item(3), e);
    EXPECT_EQ(nodes.ItemByKey("aB"), ab);
    EXPECT_EQ(nodes.ItemByKey("C"), c);
    EXPECT_EQ(nodes.ItemByKey("\xE9T\xC9"), e);
    EXPECT_EQ(Raised([&] { parent.AddEndNode("AB", ""); }).Number(), kErrDuplicateKey);
}

TEST(Nodes, LookUpFailures) {
    CGroupNode parent;
    parent.AddEndNode("11", "");
    const CNodes& nodes = parent.SubNodes();
    const struct {
        const char* name;
        std::function<void()> call;
        int32_t number;
        const char* source;
    } cases[] = {
        {"index 0", [&] { nodes.Item(0); }, kErrOutOfRange, "CNodes.Item"},
        {"index past the count", [&] { nodes.Item(2); }, kErrOutOfRange, "CNodes.Item"},
        {"unknown key", [&] { nodes.ItemByKey("12"); }, kErrInvalidArgument, "CNodes.ItemByKey"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const VemError e = Raised(c.call);
        EXPECT_EQ(e.Number(), c.number);
        EXPECT_EQ(e.Source(), c.source);
    }
}

// SetCode does not move the node in its parent's list: afterwards the key "11" and the code "12"
// both lead to it, each through its own lookup.
TEST(Nodes, KeyIsTheCodeWhenAdded) {
    auto root = std::make_shared<CGroupNode>();
    auto child = root->AddEndNode("11", "Bouw");
    child->SetCode("12");
    EXPECT_EQ(root->SubNodes().ItemByKey("11"), child);
    EXPECT_EQ(Raised([&] { root->SubNodes().ItemByKey("12"); }).Number(), kErrInvalidArgument);
    EXPECT_EQ(root->FindNode("12"), child) << "FindNode compares the codes themselves";
}

// Both node classes, through the interface.
class LevelSet : public ::testing::TestWithParam<std::function<std::shared_ptr<INode>()>> {};

// Each new code is appended after an "N", and the second "12" is skipped, which gives "N11N12N21".
// The empty query is false while that string is empty and true afterwards.
TEST_P(LevelSet, AddsEachNewCodeOnceAfterAnN) {
    auto node = GetParam()();
    for (const char* query : {"N1", "N", ""})
        EXPECT_FALSE(node->HasNiveauSubNiveau(query)) << "nothing added yet: '" << query << "'";
    for (const char* code : {"11", "12", "21", "12"})
        node->AddNiveauSubNiveau(code);
    EXPECT_EQ(node->NiveauSubNiveau(), "N11N12N21");
    const struct {
        const char* query;
        bool has;
    } queries[] = {{"N1", true},   {"N2", true},   {"N3", false}, {"N12", true},
                   {"N22", false}, {"n12", false}, {"", true}};
    for (const auto& q : queries)
        EXPECT_EQ(node->HasNiveauSubNiveau(q.query), q.has) << q.query;
    // "1N" occurs where "N11" meets "N12", so adding it changes nothing.
    node->AddNiveauSubNiveau("1N"); // a plain substring search: already there
    EXPECT_EQ(node->NiveauSubNiveau(), "N11N12N21");
    // Setting replaces the whole string, so "N11" is gone.
    node->SetNiveauSubNiveau("N31");
    EXPECT_FALSE(node->HasNiveauSubNiveau("N11"));
}

// Each function makes a fresh node, so the two runs share no state.
INSTANTIATE_TEST_SUITE_P(
    NodeClasses, LevelSet,
    ::testing::Values([] { return std::shared_ptr<INode>(std::make_shared<CGroupNode>()); },
                      [] { return std::shared_ptr<INode>(std::make_shared<CEndNode>()); }));

TEST(EndNode, KeepsItsVEMCode) {
    CEndNode node;
    node.SetVEMCode("311010");
    EXPECT_EQ(node.VEMCode(), "311010");
}

} // namespace
} // namespace vemkern
