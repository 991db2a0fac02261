#include "search/SearchStatusBar.h"

#include "rules/text/Text.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

namespace {

const char* const kNiveauKeuzeWacht = "Niveaukeuze nog niet toegepast (Enter in het tekstvak)";
const char* const kEersteVullingHint = "Klik op een niveau of druk op Enter in het tekstvak";
const char* const kOngeldigPatroon = "Ongeldig patroon: ";
const char* const kOpgeslagen = "Opgeslagen: ";
const char* const kTipSuggestie = "Klik of druk op Alt+B om hiermee te zoeken";

// Hands the events of whatever it watches to a function; true ends an event there.
class EventWatcher final : public QObject {
public:
    explicit EventWatcher(std::function<bool(QObject*, QEvent*)> watch)
        : mWatch(std::move(watch)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return mWatch(watched, event); }

private:
    std::function<bool(QObject*, QEvent*)> mWatch;
};

} // namespace

SearchStatusBar::SearchStatusBar(QWidget& window, frmZoekenControls& controls, SearchSession& session,
                                 std::function<void()> takeSuggestion)
    : mWindow(window)
    , mC(controls)
    , mSession(session)
    , mTakeSuggestion(std::move(takeSuggestion)) {
    QObject::connect(&mSession, &SearchSession::PanelChanged, &mWindow, [this] { ShowSecondPanel(); });
    mSuggestionKeys = std::make_unique<EventWatcher>([this](QObject* watched, QEvent* event) {
        if (!IsTakeSuggestion(watched, *event))
            return false;
        event->accept();
        if (event->type() != QEvent::ShortcutOverride)
            mTakeSuggestion();
        return true;
    });
    qApp->installEventFilter(mSuggestionKeys.get());
}

SearchStatusBar::~SearchStatusBar() {
    qApp->removeEventFilter(mSuggestionKeys.get());
}

bool SearchStatusBar::IsTakeSuggestion(QObject* watched, QEvent& event) const {
    if (watched == mC.mStatusPanel2 && event.type() == QEvent::MouseButtonRelease)
        return mSession.OffersSuggestion();
    if (!mSession.Suggestion() ||
        (event.type() != QEvent::ShortcutOverride && event.type() != QEvent::KeyPress))
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    return key.key() == Qt::Key_B && (key.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier && widget &&
           (widget == &mWindow || mWindow.isAncestorOf(widget));
}

void SearchStatusBar::SetStatus(const std::string& text) {
    mC.mStatusPanel1->setText(ToQt(text));
    Announce();
}

void SearchStatusBar::LevelChoicePending(bool waits) {
    mSession.SetPanel(SecondPanel::Source::Window, waits ? kNiveauKeuzeWacht : "");
}

void SearchStatusBar::FirstFillHint(bool show) {
    mSession.SetPanel(SecondPanel::Source::Hint, show ? kEersteVullingHint : "");
    mC.lvListView->SetEmptyText(show ? ToQt(kEersteVullingHint) : QString());
}

void SearchStatusBar::InvalidPattern(const std::optional<std::string>& word) {
    mSession.SetPanel(SecondPanel::Source::Pattern, word ? kOngeldigPatroon + *word : "");
}

void SearchStatusBar::Saved(int64_t records, const QString& path) {
    mSession.SetPanel(SecondPanel::Source::Saved, kOpgeslagen + std::to_string(records) + " records in " +
                                                      FromQt(QFileInfo(path).fileName()));
    mUntilNextAction =
        std::make_unique<NextInput>(mWindow, [this] { mSession.SetPanel(SecondPanel::Source::Saved, ""); });
}

void SearchStatusBar::Conversions(std::string text) {
    mSession.SetPanel(SecondPanel::Source::Conversions, std::move(text));
}

// The one place that writes status panel 2. The suggestion is offered there, to be taken
// by a click or Alt+B.
void SearchStatusBar::ShowSecondPanel() {
    mC.mStatusPanel2->setText(ToQt(mSession.Panel().Shown()));
    const bool suggestion = mSession.OffersSuggestion();
    mC.mStatusPanel2->setCursor(suggestion ? Qt::PointingHandCursor : Qt::ArrowCursor);
    mC.mStatusPanel2->setToolTip(suggestion ? ToQt(kTipSuggestie) : QString());
    Announce();
}

void SearchStatusBar::Announce() {
    QString status = mC.mStatusPanel1->text().trimmed();
    if (!mC.mStatusPanel2->text().isEmpty())
        status += QStringLiteral("; ") + mC.mStatusPanel2->text();
    if (mC.sbStatusBar->accessibleName() == status)
        return;
    mC.sbStatusBar->setAccessibleName(status);
    QAccessibleEvent event(mC.sbStatusBar, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
