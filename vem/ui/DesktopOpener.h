#pragma once

#include "rules/platform/Platform.h"

#include <QString>
#include <chrono>

// Hands a document to the desktop's opener program (xdg-open) without waiting for it. The
// opener's exit status is watched: when it cannot be started (no opener), ends with status
// 3 (xdg-open: no application for the document's type) or fails otherwise (a non-zero
// status, a crash), refused runs on the user-interface thread with that cause and the
// opener's last line on standard error: from the event loop once the opener has ended, or
// at once when it cannot be started. An opener that ends only after handedOver has run
// the program it chose in the foreground: its ending is that program's, never a refusal.
class DesktopOpener {
public:
    // The desktop's own opener: xdg-open, or on Windows the shell, which opens the document
    // itself (refused then runs at once when it does not).
    static constexpr const char* kSystemOpener = "xdg-open";
    explicit DesktopOpener(QString program = QString::fromLatin1(kSystemOpener),
                           std::chrono::milliseconds handedOver = std::chrono::seconds(3));
    void Open(const QString& path, const QString& workingFolder, DocumentRefused refused) const;

private:
    QString mProgram;
    std::chrono::milliseconds mHandedOver;
};
