#include "common/MFormMainActies.h"

namespace MFormMainActies {

bool BestandBestaat(const std::string&) {
    return false;
}
void MeldBestandNietGevonden(const std::string&) {}
int OpenBestand(const std::string&, const std::string&) {
    return 0;
}
void OpenOfMeldBestand(const std::string&, const std::string&) {}

} // namespace MFormMainActies
