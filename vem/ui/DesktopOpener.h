#pragma once

#include <QString>
#include <functional>

// Hands a document to the desktop's opener program (xdg-open) without waiting for it. The
// opener's exit status is watched: when it cannot be started, crashes or ends with a
// non-zero status (xdg-open: 3 no application found, 4 the action failed), refused runs on
// the user-interface thread: from the event loop once the opener has ended, or at once
// when it cannot be started.
class DesktopOpener {
public:
    // The desktop's own opener: xdg-open, or on Windows the shell, which opens the document
    // itself (refused then runs at once when it does not).
    static constexpr const char* kSystemOpener = "xdg-open";
    explicit DesktopOpener(QString program = QString::fromLatin1(kSystemOpener));
    void Open(const QString& path, const QString& workingFolder, std::function<void()> refused) const;

private:
    QString mProgram;
};
