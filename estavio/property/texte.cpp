/*
 * Maps the notes and their links to properties to table columns, with indexes on the title and on
 * both keys of a link.
 */
#include "estavio/property/texte.h"

void CTexte::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("Titel", Titel, 50, 0, Indexed);
    columns.Add("Text", Text);
}

void CImmoHinweisTexte::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDImmobilie", IDImmobilie, 10, 0, Indexed);
    columns.Add("IDTexte", IDTexte, 10, 0, Indexed);
}
