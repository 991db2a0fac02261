#include "rules/search/MFormMainActies_Tekst.h"

#include "rules/search/Patroon.h"

namespace MFormMainActies {

bool BevatTekst(std::string_view sTekst, std::string_view sWoord) {
    return Patroon(sWoord).KomtVoorIn(sTekst);
}

bool NietLeeg(std::string_view sTekst) {
    return sTekst.find_first_not_of(' ') != std::string_view::npos;
}

} // namespace MFormMainActies
