/*
 * Defines a main-module procedure that ignores both arguments and does nothing.
 */
#include "common/MFormMainActies.h"

namespace MFormMainActies {

void BlokkeerOntbrekendeDocumenten(const CFiles&, MDIVEM&) {}

} // namespace MFormMainActies
