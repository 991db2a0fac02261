#include "io/common/SystemShell.h"

std::optional<bool> OpenWithSystemShell(const QString&, const QString&) {
    return std::nullopt;
}
