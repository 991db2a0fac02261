#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the matching engine knows of Dutch answers about educations: words that tell
// little, words that name a level, plural and singular forms, and common abbreviations.
// Every word here is folded (lower case, without accents).
namespace Matching {

// Words that say little about which education is meant: "opleiding", "diploma",
// "studie", "richting", "cursus" and the like, and the small words of a sentence.
bool IsFiller(std::string_view folded);

// Words that name a level of education (vmbo and its leerwegen, mbo, havo, vwo, ad, hbo,
// wo, bachelor, master, postdoc ...): they match whole words only, never as a prefix
// or with a typo, and also match an education of the level they name.
bool IsLevelWord(std::string_view folded);
// Words by which an answer names a course ("cursus", "training", "module" and the level
// file's "cursussen" and "contractonderwijs"), the level whose names begin with them.
bool IsCourseWord(std::string_view folded);
// The word under which the level file names the level of a level word that it does not
// use itself (the vmbo leerwegen "bb", "kb", "gl", "tl" are "vmbo"); the word itself
// otherwise.
std::string_view LevelFileWord(std::string_view folded);

// The simple Dutch plural and singular forms of a word (-en, -s, -'s, -n, a doubled or
// undoubled consonant or vowel before -en), without the word itself; some may not be
// words at all.
std::vector<std::string> NumberForms(std::string_view folded);

// An abbreviation with the words it stands for ("bsc": "bachelor of science").
struct Abbreviation {
    std::string abbreviation;
    std::vector<std::string> words;
};
// The common abbreviations of Dutch education names.
const std::vector<Abbreviation>& CommonAbbreviations();
// Level words that name the same level ("mbo 2", "niveau 2", "basisberoepsopleiding"), as
// groups of phrases, each phrase its folded words.
const std::vector<std::vector<std::vector<std::string>>>& SameLevels();
// English words of answers ("nursing", "bachelors", "vocational") with the Dutch words of
// the classification they stand for; the abbreviations document may add more, in the
// same form.
const std::vector<Abbreviation>& EnglishWords();
// The abbreviations of a document of "abbreviation  words" lines (the abbreviation, two
// or more spaces or a tab, its words; Windows-1252); other lines are passed over.
std::vector<Abbreviation> AbbreviationsOfDocument(std::string_view cp1252);

} // namespace Matching
