#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines of an education file that a load keeping only some educations (LoadScope) has
// to look at, found on several threads so that the reader need not go through every line.
// A line is passed on when its own bytes, in lower case (and without accents when asked),
// hold every piece: a piece holds no space, so when the record text made of the line's
// fields holds it, so does the line. Passed on as well, so that the reader sees them as it
// would in the whole file: every line without a space (the reader rejects it) and every
// line whose VEM code has no sector number.
struct CandidateLines {
    std::string lines; // the lines passed on, each ended by CR LF, in file order
    std::vector<std::string>
        codes; // every record's VEM code (columns 1-6, spaces trimmed), once, in file order
};

// Raises VemError (the system's error number) "Failed to read file: " + fileName when the
// file cannot be read.
CandidateLines FindCandidateLines(const std::string& fileName, const std::vector<std::string>& pieces,
                                  bool withoutAccents);
