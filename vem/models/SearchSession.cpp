#include "models/SearchSession.h"

#include "rules/conversion/ConversionTexts.h"
#include "rules/errors/MErrorHandler.h"
#include "rules/search/MFormMainActies_Tekst.h"
#include "rules/search/RankedSearch.h"
#include "rules/search/SearchRules.h"

#include <cstdio>

SearchSession::SearchSession(Waits waits, std::function<SearchQuery()> rootQuery,
                             std::function<void(SearchWhileTyping::Answer)> typedAnswer,
                             std::function<Conversion::LoadedTables()> loadConversions, QObject* parent)
    : QObject(parent)
    , mLoadConversions(std::move(loadConversions))
    , mWaits(std::move(waits))
    , mModel(new EducationsModel(this))
    , mRootQuery(std::move(rootQuery)) {
    mModel->SetClassification(&mClassification);
    mTyping = std::make_unique<SearchWhileTyping>(
        [this](SearchWhileTyping::Request request) {
            return SearchWhileTyping::LookUp(mClassification, std::move(request));
        },
        [this] { return TypingRequest(); }, std::move(typedAnswer));
}

SearchSession::~SearchSession() {
    mTyping.reset();
    for (std::future<SearchAnswer>& dropped : mDropped)
        dropped.wait();
    mModel->WaitForRanks();
}

void SearchSession::SetClassification(Classification c) {
    mClassification = std::move(c);
    mModel->MakeRanksAhead();
}

std::optional<SearchAnswer> SearchSession::Ask(const SearchQuery& query, const std::vector<TreeRow>& tree,
                                               const SearchWhileTyping::Answer* typed) {
    ++mFillCount;
    // The look-up reads copies of what it needs, so that a dropped one outlives this call.
    auto sources = std::make_shared<AnswerSources>();
    auto ownTree = std::make_shared<const std::vector<TreeRow>>(tree);
    sources->tree = ownTree.get();
    std::shared_ptr<const SearchAnswer> ownTyped;
    if (typed && typed->succeeded && typed->request.query == query) {
        ownTyped = std::make_shared<const SearchAnswer>(typed->answer);
        sources->typed = ownTyped.get();
    }
    if (query.oldCodes)
        sources->oldCodes = Conversion::OldCodesOf(mClassification, Conversions());
    sources->trap = [](const ErrorRow& step, const std::function<void()>& body) {
        WithErrorTrap(step, body);
    };
    std::future<SearchAnswer> answer = WorkPool::Async(
        [this, query, sources, ownTree, ownTyped] { return AnswerTo(mClassification, query, *sources); });
    const bool done = mWaits.yield(
        [&](std::chrono::milliseconds wait) { return answer.wait_for(wait) == std::future_status::ready; });
    if (!done) {
        mDropped.push_back(std::move(answer));
        return std::nullopt;
    }
    return answer.get();
}

// A text with a character Windows-1252 lacks holds more than spaces too (and finds nothing).
bool SearchSession::ListsRanked(const SearchQuery& query) {
    return query.ranked && (!query.filterText || MFormMainActies::NietLeeg(*query.filterText));
}

void SearchSession::PrepareFill(const SearchQuery& query) {
    // The fill needs the list's first order, and its memory had better not come on top of
    // the sort keys still in the making.
    mWaits.hold([&](std::chrono::milliseconds wait) { return mModel->WaitForRanks(wait); });
    mModel->Clear();
    const bool ranked = ListsRanked(query);
    SortKeys::ListSortState state = mModel->SortState();
    if (ranked)
        state = RankedOrder(state);
    else
        state.Selecteer();
    mModel->SetSortState(state);
    mRankedList = ranked;
}

void SearchSession::Order(const SortKeys::ListSortState& state,
                          const std::function<void(const Done&)>& hold) {
    FillScheduler::Running sorting(mFills);
    EducationsModel::Ordering ordering = mModel->Order(state);
    if (ordering.rows.valid())
        hold([&](std::chrono::milliseconds wait) {
            return ordering.rows.wait_for(wait) == std::future_status::ready;
        });
    mModel->SetSortState(std::move(ordering));
}

bool SearchSession::LikenessTurnedOff(const std::function<void(const Done&)>& hold) {
    if (!mRankedList)
        return false;
    // Sorted again as the last Enter would have left an exact list.
    SortKeys::ListSortState state = mModel->SortState();
    if (!state.sorted)
        state.Selecteer();
    Order(state, hold);
    mRankedList = false;
    return true;
}

void SearchSession::WaitForBackgroundWork() {
    mModel->WaitForRanks();
}

void SearchSession::SetPanel(SecondPanel::Source source, std::string text) {
    mPanel.Set(source, std::move(text));
    emit PanelChanged();
}

// Nothing clears an offered suggestion but the next fill.
void SearchSession::OfferSuggestion(std::optional<std::string> suggestion) {
    if (!suggestion && !mSuggestion)
        return;
    mSuggestion = std::move(suggestion);
    SetPanel(SecondPanel::Source::AfterFill, mSuggestion ? DidYouMeanText(*mSuggestion) : "");
}

const Conversion::Tables& SearchSession::Conversions() {
    if (!mConversions) {
        Conversion::LoadedTables loaded = mLoadConversions();
        for (const QString& notice : loaded.meldingen)
            std::fprintf(stderr, "vem: %s\n", notice.toUtf8().constData());
        mConversions = std::move(loaded.tabellen);
    }
    return *mConversions;
}

std::string SearchSession::ConversionsOf(int32_t education) {
    return Conversion::CurrentEducationText(
        Conversions(),
        mClassification.moSynoniemList.View(education + 1, vemkern::CSynoniemList::Field::SynVEMCode));
}

std::string SearchSession::CountText() const {
    return ListCountText(IsLoaded(), mModel->IsNoResult() ? 0 : mModel->RowCount());
}
