/*
 * Answers each test from its arguments alone; a Pattern is constructed anew for every word asked
 * about.
 */
#include "rules/search/MFormMainActies_Tekst.h"

#include "rules/search/Pattern.h"

#include <vemkern/Cp1252.h>

namespace MFormMainActies {

bool BevatTekst(std::string_view sTekst, std::string_view sWoord) {
    return Pattern(sWoord).OccursIn(sTekst);
}

bool NietLeeg(std::string_view sTekst) {
    return !vemkern::IsBlank(sTekst);
}

} // namespace MFormMainActies
