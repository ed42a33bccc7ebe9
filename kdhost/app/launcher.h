#pragma once

#include <span>
#include <string>

/// What the command line says about the window to open. Each window takes what it needs.
struct Auswahl {
    int art = 0;      ///< The mode of a dialog or the kind of a list.
    unsigned id = 0;  ///< The record, document or address.
    std::string referenz;
};

/// A dialog or list that the host opens by name.
struct Fenster {
    const char* name;
    const char* description;
    /// Returns when the user has closed it.
    void (*run)(const Auswahl& auswahl);
};

/// The first is the one to open when none is named.
std::span<const Fenster> AlleFenster();
