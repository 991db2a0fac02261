#pragma once

#include "io/search/LoadClassification.h"

#include <QString>

// Another edition of the classification: a program folder of its own, with its own
// VEM.ini and data files.
namespace Comparison {

// The classification in the program folder `folder`, loaded as the search window loads
// its own, by the folder's own settings file. A failure is kept in loadError (a folder
// without a settings file included), never thrown; the program's own folder is not
// touched, so that this may run on any thread.
Classification LoadEdition(const QString& folder);

} // namespace Comparison
