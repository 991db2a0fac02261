#pragma once

#include <QString>
#include <optional>

// Opening a document in its default program where the system does that itself (Windows:
// the shell's "open" verb) instead of through an opener program: true when the shell took
// it, false when it refused (no program for it, the file is gone); nothing on a system
// without such a shell, where an opener program is run instead.
std::optional<bool> OpenWithSystemShell(const QString& path, const QString& workingFolder);
