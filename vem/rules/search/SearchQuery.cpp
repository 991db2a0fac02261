#include "rules/search/SearchQuery.h"

#include "rules/search/MFormMainActies_Tekst.h"
#include "rules/text/Text.h"

#include <map>

namespace {

void RunStep(const FillStepTrap& trap, const ErrorRow& step, const std::function<void()>& body) {
    if (trap)
        trap(step, body);
    else
        body();
}

} // namespace

std::string NodeKey(const vemkern::INode& node) {
    return "K" + node.Code();
}

std::optional<NodeRule> NodeRuleOf(const std::vector<TreeRow>& tree, const std::string& key) {
    std::map<std::string_view, const TreeRow*> byKey;
    // The first row wins when a key occurs twice.
    for (const TreeRow& row : tree)
        byKey.emplace(row.key, &row);
    auto found = byKey.find(key);
    if (found == byKey.end())
        return std::nullopt;
    std::vector<std::string> path;
    // Collects texts from the node upwards and stops at a row whose parentKey names no row, so
    // parent links must not form a circle.
    for (const TreeRow* row = found->second; row;) {
        path.push_back(row->text);
        auto parent = byKey.find(row->parentKey);
        row = parent == byKey.end() ? nullptr : parent->second;
    }
    return DetermineNodeRule(path);
}

std::vector<std::string> FillWords(const SearchQuery& query, const FillStepTrap& trap) {
    std::vector<std::string> words;
    const std::string filterText = LowerCp1252(query.filterText.value_or(""));
    if (MFormMainActies::NietLeeg(filterText))
        RunStep(trap, ErrorRows::VullenFilterArray, [&] { words = VullenFilterArray(filterText); });
    return words;
}

FillResult Fill(const Classification& c, const std::vector<TreeRow>& tree, const SearchQuery& query,
                const FillStepTrap& trap) {
    FillResult result;
    result.node = NodeRuleOf(tree, query.nodeKey);
    result.words = FillWords(query, trap);
    if (result.node && query.filterText)
        RunStep(trap, ErrorRows::AddToListView,
                [&] { result.rows = FillList(c, *result.node, query.levels, result.words, query.options); });
    return result;
}

FillResult Fill(const Classification& c, const SearchQuery& query, const FillStepTrap& trap) {
    return Fill(c, TreeForLevels(*c.moTopNode, LevelTokens(query.levels)), query, trap);
}
