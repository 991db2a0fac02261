#pragma once

#include "models/SearchSession.h"
#include "search/NextInput.h"
#include "search/frmZoekenControls.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QEvent;
class QObject;
class QWidget;

// The search window's status bar: panel 1 the count or the position, panel 2 the text of
// the first source that has one (the session keeps what each asks for), and the suggestion
// offered there. A screen reader reads the bar as the status.
class SearchStatusBar {
public:
    // takeSuggestion: runs on a click on the offered suggestion, or Alt+B in the window
    // while one is offered (before the menu's access key).
    SearchStatusBar(QWidget& window, frmZoekenControls& controls, SearchSession& session,
                    std::function<void()> takeSuggestion);
    ~SearchStatusBar();

    void SetStatus(const std::string& text);
    // Says that a level selection made with the keyboard waits for Enter in the filter box
    // or a mouse-up in the level list.
    void LevelChoicePending(bool waits);
    // Until the first fill, and again once the selection is cleared: how to list something.
    void FirstFillHint(bool show);
    // A filter word that is no valid pattern (it is matched as it stands).
    void InvalidPattern(const std::optional<std::string>& word);
    // A save or append wrote `records` records to the file at path; said until the next
    // action in the main window.
    void Saved(int64_t records, const QString& path);
    // The current education's conversions, or an old code's new code.
    void Conversions(std::string text);
    // Names the bar by what it shows, and tells a change.
    void Announce();

private:
    void ShowSecondPanel();
    bool IsTakeSuggestion(QObject* watched, QEvent& event) const;

    QWidget& mWindow;
    frmZoekenControls& mC;
    SearchSession& mSession;
    std::function<void()> mTakeSuggestion;
    std::unique_ptr<QObject> mSuggestionKeys;    // watches the application's events
    std::unique_ptr<NextInput> mUntilNextAction; // ends the "Opgeslagen" text
};
