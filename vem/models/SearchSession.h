#pragma once

#include "io/conversion/LoadConversionTables.h"
#include "models/EducationsModel.h"
#include "models/FillScheduler.h"
#include "models/SearchWhileTyping.h"
#include "rules/classification/Classification.h"
#include "rules/conversion/ConversionTables.h"
#include "rules/search/SearchAnswer.h"
#include "rules/search/SearchQuery.h"
#include "rules/search/SecondPanel.h"
#include "rules/search/SortKeys.h"

#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One search window's search without its widgets: the loaded classification, the list
// model, the query asked last and its answer, search while typing, the fills asked for in
// a row, the sort, and what status panel 2 is asked to show. Work runs on the worker pool;
// the window's thread waits for it in the window's own way (Waits).
class SearchSession final : public QObject {
    Q_OBJECT

public:
    // done(wait): whether the work is done, waiting at most `wait` for it.
    using Done = std::function<bool(std::chrono::milliseconds wait)>;
    // How the window's thread waits: `hold` until done, with the user's input kept out;
    // `yield` until done or until a newer action of the user (typing, Enter, Esc, a click,
    // closing) comes, which wins: false then, and the action is handled after the wait.
    struct Waits {
        std::function<void(const Done&)> hold;
        std::function<bool(const Done&)> yield;
    };

    // rootQuery: the query the window's widgets make now for the tree's root, which search
    // while typing looks up; typedAnswer: runs on the window's thread with its answer.
    // loadConversions: reads the conversion tables, when they are first needed.
    SearchSession(Waits waits, std::function<SearchQuery()> rootQuery,
                  std::function<void(SearchWhileTyping::Answer)> typedAnswer,
                  std::function<Conversion::LoadedTables()> loadConversions, QObject* parent = nullptr);
    ~SearchSession() override; // waits for the look-ups still running, dropped ones too

    // Takes the loaded classification; the list's sort keys are made ahead from it.
    void SetClassification(Classification c);
    const Classification& LoadedClassification() const { return mClassification; }
    bool IsLoaded() const { return !mClassification.loadError; }

    EducationsModel& Model() { return *mModel; }
    const EducationsModel& Model() const { return *mModel; }
    FillScheduler& Fills() { return mFills; }
    const FillScheduler& Fills() const { return mFills; }
    SearchWhileTyping& Typing() { return *mTyping; }
    const SearchWhileTyping& Typing() const { return *mTyping; }

    // Fills started, so that a typed answer overtaken by a fill is told apart.
    uint64_t FillCount() const { return mFillCount; }
    // The answer to the query over the tree the window shows, made on the worker pool while
    // the window yields: nothing when a newer action came first (its answer is dropped).
    // typed: search while typing's answer, taken when it is for the same query.
    std::optional<SearchAnswer> Ask(const SearchQuery& query, const std::vector<TreeRow>& tree,
                                    const SearchWhileTyping::Answer* typed = nullptr);
    // What search while typing would look up now; an answer to another request is dropped.
    SearchWhileTyping::Request TypingRequest() const { return {mRootQuery(), mFillCount}; }

    // Whether a fill of the query shows the engine's order: the search on likeness with a
    // filter text that holds more than spaces.
    static bool ListsRanked(const SearchQuery& query);
    // The list's order for a fill of the query (set while the list is empty, so that the
    // fill's rows come in it at once); the sort keys in the making are waited for first.
    void PrepareFill(const SearchQuery& query);
    // Whether the list shows the engine's order.
    bool IsRankedList() const { return mRankedList; }
    // Orders the list by the state while the window holds (in its own wait, which may go on
    // until the rows are shown).
    void Order(const SortKeys::ListSortState& state, const std::function<void(const Done&)>& hold);
    // The option for the search on likeness went off: a ranked list is sorted as an exact
    // one would have been. True when it was.
    bool LikenessTurnedOff(const std::function<void(const Done&)>& hold);
    // Waits for the sort keys made ahead.
    void WaitForBackgroundWork();

    // Status panel 2: what each source asks it to show; PanelChanged tells each change.
    const SecondPanel& Panel() const { return mPanel; }
    void SetPanel(SecondPanel::Source source, std::string text);
    // The suggestion offered after Enter found nothing, if any.
    const std::optional<std::string>& Suggestion() const { return mSuggestion; }
    void OfferSuggestion(std::optional<std::string> suggestion);
    bool OffersSuggestion() const { return mSuggestion && mPanel.Shows(SecondPanel::Source::AfterFill); }

    // The conversion tables, read when first needed; a table that cannot be read is told
    // on standard error and left out.
    const Conversion::Tables& Conversions();
    // What status panel 2 says of one education's conversions.
    std::string ConversionsOf(int32_t education);

    // The status bar's count: the listed educations, so the no-result row counts for none.
    std::string CountText() const;

signals:
    void PanelChanged();

private:
    std::function<Conversion::LoadedTables()> mLoadConversions;
    Waits mWaits;
    Classification mClassification;
    EducationsModel* mModel = nullptr;
    FillScheduler mFills;
    // Destroyed before the classification its look-ups read.
    std::unique_ptr<SearchWhileTyping> mTyping;
    uint64_t mFillCount = 0;
    std::function<SearchQuery()> mRootQuery;
    // Look-ups whose answers were dropped for a newer action: they read the classification
    // until they end.
    std::vector<std::future<SearchAnswer>> mDropped;
    bool mRankedList = false;
    SecondPanel mPanel;
    std::optional<std::string> mSuggestion;
    std::optional<Conversion::Tables> mConversions;
};
