#pragma once

#include "rules/classification/Classification.h"
#include "rules/matching/Matcher.h"

#include <string>
#include <string_view>

namespace Coding {

// How a typed word matched, as the candidate list says it: "" for the word itself, else
// "zonder accenten", "typfout", "begin", "meervoud", "afkorting", "niveau".
std::string_view HowText(Matching::How hoe);

// What a candidate's words matched, in the order of the typed words: the matched words of
// its name and main name, each followed by how in brackets when it was not the word
// itself ("farmacie, klinische (typfout)").
std::string MatchedText(const Classification& c, const Matching::Candidate& kandidaat);

} // namespace Coding
