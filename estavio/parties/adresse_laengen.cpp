/*
 * Keeps an address from being written when a postal line exceeds its column. All four write
 * methods here ask AnschriftPasst first and reach the base class only if it agrees.
 */
#include "estavio/parties/adresse.h"
#include "platform/desktop/desktop.h"
#include "shared/connection.h"
#include "shared/datenbank.h"

namespace {

/// The columns of the postal address, with the names that a clerk knows them by.
constexpr std::pair<const char*, const char*> anschrift[] = {
    {"FirmenAnrede", "Anrede"}, {"FirmenName", "Name"},   {"FirmenName2", "Namenszusatz"},
    {"Strasse", "Straße"},      {"Postfach", "Postfach"}, {"Plzpostfach", "PLZ des Postfachs"},
    {"Land", "Land"},           {"Plz", "PLZ"},           {"Ort", "Ort"},
};

}  // namespace

// Stops at the first line that is too long, so the user sees one message per attempt.
bool CAdresse::AnschriftPasst() {
    for (const auto& [column, label] : anschrift) {
        const CFeld* feld = GetFeld(column);
        // Read as a string, so only columns bound to a std::string may be listed in anschrift.
        const std::string& text = feld->As<std::string>();
        // Width 0 means no limit. For a width of 100, a size of 100 passes and 101 is refused.
        if (feld->width == 0 || text.size() <= feld->width) continue;
        desktop::ShowMessage(Format("Die Adresse wurde nicht gespeichert: \"%s\" hat %zu Zeichen, es passen höchstens "
                                    "%u. Bitte kürzen Sie \"%s\".",
                                    label, text.size(), feld->width, desktop::Excerpt(text, 40).c_str()),
                             "Kandora 2000 - Fehlermeldung");
        FailTransaction();
        return false;
    }
    return true;
}

unsigned CAdresse::Insert() {
    return AnschriftPasst() ? CTabelle::Insert() : 0;
}

int CAdresse::Update(const char* where) {
    // The && reduces the base class's result to 0 or 1.
    return AnschriftPasst() && CTabelle::Update(where);
}

unsigned CAdresse::QuickInsert(bool keepKey) {
    return AnschriftPasst() ? CTabelle::QuickInsert(keepKey) : 0;
}

int CAdresse::QuickUpdate() {
    return AnschriftPasst() && CTabelle::QuickUpdate();
}
