#include "io/common/SystemShell.h"

std::optional<ShellOpening> OpenWithSystemShell(const QString&, const QString&) {
    return std::nullopt;
}
