#pragma once

/// Gives the libraries real message boxes, the clipboard, and the desktop's way of opening files and addresses.
void InstallDesktopHooks();
