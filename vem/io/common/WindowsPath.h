#pragma once

#include <QString>
#include <string>
#include <windows.h>

// What the io layer's Windows half shares: paths as the system's wide calls take them,
// and its error codes told as the rest of the program tells errors.

// The path made absolute, with backslashes, and with the \\?\ prefix (\\?\UNC\ for a
// network path) once it is too long for the plain form, so that folders deeper than 260
// characters are read and written as any other.
std::wstring WindowsPath(const QString& path);

// The C library's error number closest to a Windows error code (EIO for any other).
int ErrnoOf(DWORD error);

// True for the errors of a file another program keeps open without sharing it.
bool IsSharingError(DWORD error);
