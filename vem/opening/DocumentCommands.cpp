#include "opening/DocumentCommands.h"

namespace DocumentCommands {
void Afkortingen(const CReadIniFile&) {}
void Help(const CReadIniFile&) {}
} // namespace DocumentCommands
