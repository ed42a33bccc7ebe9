#include "kdMercato/records/hersteller.h"
#include "kdhost/hersteller_edit_dlg.h"

// Compiles against the installed headers, those that need Qt included, and runs on the installed libraries.
int main() {
    return CHersteller().GetFeld("HKurz") ? 0 : 1;
}
