#pragma once

// Makes Qt's message boxes, save dialog and desktop services the program's platform.
void InstallQtPlatform();
