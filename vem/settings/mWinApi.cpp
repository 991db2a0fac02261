/*
 * Answers each lookup with the caller's default text; the other arguments are ignored.
 */
#include "settings/mWinApi.h"

namespace mWinApi {

std::string ReadIniString(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string& defaultText) {
    return defaultText;
}

} // namespace mWinApi
