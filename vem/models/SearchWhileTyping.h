#pragma once

#include "rules/classification/Classification.h"
#include "rules/search/SearchAnswer.h"
#include "rules/search/SearchQuery.h"
#include "rules/threads/RunThen.h"

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Search while typing: a pause in typing runs the filter as Enter does. The educations are
// looked up on the worker pool over the read-only classification, so that a key press
// never waits for them; the window applies an answer only while it still matches what is
// typed and selected. One look-up runs at a time: text typed meanwhile is looked up when it
// ends, and only the last text is.
class SearchWhileTyping final : public QObject {
    Q_OBJECT

public:
    static constexpr int kPauzeMs = 150;

    // What a look-up is for: the query (of the tree's root), and the window's count of
    // fills when it was asked, so that an answer overtaken by another fill is told apart.
    struct Request {
        SearchQuery query;
        uint64_t fills = 0;

        bool operator==(const Request&) const = default;
    };
    // The root's answer for the request; succeeded is false when the look-up failed (the
    // window then fills as Enter does, which reports the failure).
    struct Answer {
        Request request;
        SearchAnswer answer;
        bool succeeded = false;
    };

    // zoekOp runs on the worker pool (LookUp over the window's classification);
    // huidigeVraag and toepassen on the window's thread.
    SearchWhileTyping(std::function<Answer(Request)> zoekOp, std::function<Request()> huidigeVraag,
                      std::function<void(Answer)> toepassen, QObject* parent = nullptr);
    ~SearchWhileTyping() override; // waits for a look-up that runs

    // A key press changed the text: the pause starts again.
    void Typed();
    // Drops the pause that runs (the option was turned off, the window closes).
    void Stop();
    bool IsPauseRunning() const { return mPauze.isActive(); }
    bool IsSearchRunning() const { return mZoeken; }

    // The look-up itself, as the pool runs it.
    static Answer LookUp(const Classification& c, Request vraag);

private:
    void PauseOver();
    void Done(Answer antwoord);

    std::function<Answer(Request)> mZoekOp;
    std::function<Request()> mHuidigeVraag;
    std::function<void(Answer)> mToepassen;
    QTimer mPauze;
    BackgroundWork mDraad;
    bool mZoeken = false;  // a look-up runs, or its answer is on its way
    bool mNogEens = false; // the pause ended while a look-up ran
};
