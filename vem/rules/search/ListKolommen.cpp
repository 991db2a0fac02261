#include "rules/search/ListKolommen.h"

namespace ListKolommen {

const std::string& Tekst(const vemkern::CSynoniemList& list, int32_t k, int column) {
    static const std::string leeg;
    switch (column) {
    case 1:
        return list.SynVEMCode(k);
    case 2:
        return list.Opleidingsnummer(k);
    case 3:
        return list.Volgnummer(k);
    case 4:
        return list.Naam(k);
    case 5:
        return list.Hoofdnaam(k);
    case 6:
        return list.OpleidingEnVolgNummer(k);
    case 7:
        return list.RichtingEnNiveau(k);
    default:
        return leeg;
    }
}

} // namespace ListKolommen
