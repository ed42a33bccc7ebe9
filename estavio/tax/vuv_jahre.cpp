/*
 * Counts the open scopes in the property's own store, so that figures are kept while at least one
 * scope lives and dropped when the last one ends.
 */
#include "estavio/tax/vuv_jahre.h"

#include "estavio/property/immobilie.h"

VuVJahre::Behalten::Behalten(CImmobilie& immobilie) : jahre_(immobilie.GemerkteVuV) {
    ++jahre_.offen_;
}

VuVJahre::Behalten::~Behalten() {
    if (--jahre_.offen_ == 0) jahre_.Vergessen();
}

const CMoney* VuVJahre::Gemerkt(int jahr) const {
    const auto gefunden = jahre_.find(jahr);
    return gefunden != jahre_.end() ? &gefunden->second : nullptr;
}

void VuVJahre::Merken(int jahr, const CMoney& betrag) {
    // Without an open scope the figure is silently dropped; a year already kept retains its first
    // figure, since emplace does not overwrite.
    if (offen_ > 0) jahre_.emplace(jahr, betrag);
}
