/*
 * Ties the fields of a letter to named table columns; a field that is not added here, as
 * BriefanredePrivat, lives in memory only and never reaches the table.
 */
#include "estavio/forms/brief.h"

void CBrief::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("Titel", Titel, 100, 90, Indexed);
    columns.Add("Datumszeile", Datumszeile, 100);
    columns.Add("Betreff", Betreff, 100, 90, Indexed);
    columns.Add("Text", Text);
    columns.Add("Erstellt", Erstellt, 0, 0, Indexed);
    columns.Add("Geaendert", Geaendert, 0, 0, Indexed);
    columns.Add("Briefpapier", Briefpapier, 1);
    columns.Add("Kundennummer", Kundennummer, 1);
    columns.Add("Bearbeiter", Bearbeiter, 1);
    columns.Add("pbp", pbp, 1);
    columns.Add("AGB", AGB, 1);
}
