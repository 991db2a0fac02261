#include "export/ExportCommands.h"

namespace ExportCommands {
void Run(Command, const IListRows&, const CReadIniFile&) {}
} // namespace ExportCommands
