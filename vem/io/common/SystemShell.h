#pragma once

#include <QString>
#include <optional>

// Opening a document in its default program where the system does that itself (Windows:
// the shell's "open" verb) instead of through an opener program. Nothing on a system
// without such a shell, where an opener program is run instead.
enum class ShellOpening {
    Opened,    // the shell started the document's program
    NoProgram, // no program is set for the document's type
    Failed,    // the shell refused it otherwise (the file is gone, no access, ...)
};
std::optional<ShellOpening> OpenWithSystemShell(const QString& path, const QString& workingFolder);
