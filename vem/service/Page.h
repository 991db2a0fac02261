#pragma once

#include "service/Api.h"

#include <string>
#include <string_view>
#include <vector>

// The type-ahead page at "/": its files, built into the program.
namespace Dienst {

// "/" and the page's own files.
bool IsPagePath(std::string_view path);
// The file of the path; the page names the allowed origins for its hand-over, and may be
// embedded (frame-ancestors) by those origins only.
Response PageResponse(std::string_view target, const std::vector<std::string>& origins);

} // namespace Dienst
