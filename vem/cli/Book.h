#pragma once

#include "cli/Options.h"
#include "cli/Program.h"
#include "rules/coding/AnswerBook.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// vem-zoek's work with the answer book and the quality figures: --antwoordenboek with
// --codeer, --leer, --samenvoegen and --kwaliteit.
namespace VemZoek {

// The book of --antwoordenboek for --codeer; raises Failure when it is not there or is no
// book. Entries whose education number is gone are told on standard error.
Coding::AnswerBook BookForCoding(const Program& p, const std::string& path);

// --leer: the gekozen lines of a saved result into the book (made when missing); says on
// standard error what was taken and which entries no longer exist.
int LearnIntoBook(const Program& p, const Command& o);
// --samenvoegen: the other book added to that of --antwoordenboek; conflicts told.
int MergeBooks(const Command& o);
// --kwaliteit: the quality table of a file of answers with their right numbers.
int WriteQuality(const Program& p, const Command& o, const std::function<void(std::string_view)>& write);

} // namespace VemZoek
