#pragma once

#include <QString>
#include <cstdint>
#include <string>

// Failures told in Dutch by their cause, for the command line and the windows' own
// messages. The library and the file layer describe a failure in fixed English forms
// ("Failed to open file: <path> (<reason>)"); the search window's error box shows those
// as they are, everything else shows what they mean.
namespace FailureTexts {

// The system's reason for an error number (errno), in Dutch: "alleen-lezen
// bestandssysteem", "geen toegang". An unknown number is named with the system's words.
QString SystemReason(int error);

// The system's reason as the system words it (strerror's text, or "not a regular file"),
// in Dutch; a reason it does not know stays as it is.
QString ReasonInDutch(const QString& english);

// The first failure's description in the error reporter's text: the blocks it adds (CR LF,
// source, CR LF, TAB, message) left off.
QString FirstDescription(const QString& reported);

// A failure (its number and description, as the reporter raised it or as the library
// wrote it) as one Dutch sentence that names the cause and the file, without the places
// the reporter added.
QString Dutch(int32_t number, const QString& description);

} // namespace FailureTexts
