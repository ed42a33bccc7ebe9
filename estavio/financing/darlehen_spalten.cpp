/*
 * Ties the stored values of a loan to the columns of its table, giving each a name, a width and,
 * for rates and amounts, the number of decimals. The column names match the member names but are
 * separate strings, so renaming a member leaves the table as it is. A value added to
 * CDarlehenSpalten also needs an entry in BindSpalten, or it has no column.
 */
#include "estavio/financing/darlehen_spalten.h"

#include "shared/feld.h"

void CDarlehenSpalten::BindSpalten(CFeldListe& columns) {
    // Indexed because the loans of a property are looked up and numbered through this column.
    columns.Add("IDImmobilie", IDImmobilie, 10, 0, Indexed);
    columns.Add("Festschreibung", Festschreibung, 2);
    // One digit is enough for the values 0 to 3 of TILGUNGSART; the same holds for
    // `Tilgungsverrechnung` below.
    columns.Add("Tilgungsart", Tilgungsart, 1);
    columns.Add("BeitragNeuAbMonat", BeitragNeuAbMonat, 2);
    columns.Add("BeitragNeuAbJahr", BeitragNeuAbJahr, 4);
    columns.Add("AblaufMonat", AblaufMonat, 2);
    columns.Add("AblaufJahr", AblaufJahr, 4);
    columns.Add("NominalProzent", NominalProzent, 6, 2);
    columns.Add("ZinsNfProzent", ZinsNfProzent, 6, 2);
    columns.Add("BearbeitungProzent", BearbeitungProzent, 6, 2);
    columns.Add("DisagioProzent", DisagioProzent, 6, 2);
    columns.Add("TilgungProzent", TilgungProzent, 6, 2);
    columns.Add("EffektivProzent", EffektivProzent, 6, 2);
    columns.Add("BeitragIndex", BeitragIndex, 6, 2);
    columns.Add("BeitragNeuIndex", BeitragNeuIndex, 6, 2);
    columns.Add("Brutto", Brutto, 14, 2);
    columns.Add("Beitrag", Beitrag, 14, 2);
    columns.Add("BeitragNeu", BeitragNeu, 14, 2);
    columns.Add("Ablaufleistung", Ablaufleistung, 14, 2);
    columns.Add("LVText", LVText, 50);
    columns.Add("Kreditinstitut", Kreditinstitut, 100);
    columns.Add("STText", STText, 150);
    columns.Add("STMonat", STMonat, 2);
    columns.Add("STJahr", STJahr, 4);
    columns.Add("Sondertilgung", Sondertilgung, 14, 2);
    columns.Add("STText2", STText2, 150);
    columns.Add("STMonat2", STMonat2, 2);
    columns.Add("STJahr2", STJahr2, 4);
    columns.Add("Sondertilgung2", Sondertilgung2, 14, 2);
    columns.Add("Tilgungsbetrag", Tilgungsbetrag, 14, 2);
    columns.Add("Tilgungsverrechnung", Tilgungsverrechnung, 1);
    columns.Add("BSV_Jahr", BSV_Jahr, 4);
    columns.Add("BSV_Monat", BSV_Monat, 2);
    columns.Add("BSV_Nominal", BSV_Nominal, 6, 2);
    // Kept with 8 decimals because SetBSV_Annuitaet derives it from an instalment. For 333 a month
    // on 50000 at 2 percent the rate is 5.992; cut to 5.99 it would give back only 332.92.
    columns.Add("BSV_Tilgung", BSV_Tilgung, 12, 8);
    columns.Add("BSV_Guthabenzins", BSV_Guthabenzins, 6, 2);
    columns.Add("BSV_Eigenkapital", BSV_Eigenkapital, 14, 2);
    columns.Add("BSV_Startguthaben", BSV_Startguthaben, 14, 2);
    columns.Add("BSV_Rate", BSV_Rate, 14, 2);
    columns.Add("BSV_Darlehen", BSV_Darlehen, 14, 2);
    columns.Add("BSV_AbschlussgebPrz", BSV_AbschlussgebPrz, 6, 2);
    columns.Add("BSV_RateJahr", BSV_RateJahr, 4);
    columns.Add("BSV_RateMonat", BSV_RateMonat, 2);
    columns.Add("AbwBeginnMonat", AbwBeginnMonat, 2);
    columns.Add("AbwBeginnJahr", AbwBeginnJahr, 4);
    columns.Add("SondertilgPa", SondertilgPa, 6, 2);
    columns.Add("BereitstAbMonat", BereitstAbMonat, 2);
    columns.Add("BereitstAbJahr", BereitstAbJahr, 4);
    columns.Add("BereitstProzent", BereitstProzent, 6, 2);
}
