#pragma once

#include <string>
#include <vector>

// The program's standard streams as the system has them.

// Standard output and error written byte for byte, with no translation of line ends.
void UseBinaryStandardStreams();
// Whether standard error is a terminal (or a console).
bool StandardErrorIsTerminal();
// Whether standard output is a terminal that shows UTF-8: one whose locale says UTF-8, or
// a console set to the UTF-8 code page.
bool StandardOutputIsUtf8Terminal();
// Standard output and error of a window program go to the console it was started from,
// where they go nowhere else.
void AttachParentConsole();
// Whether there is a screen to show windows on: on Windows always; elsewhere where an X11
// or Wayland display, or a Qt platform, is named.
bool DisplayAvailable();
// The program's arguments (without its name) in UTF-8. Windows hands main them in the
// code page of the system, which lacks most characters; its wide command line holds them all.
std::vector<std::string> CommandArguments(int argc, char* argv[]);
