/*
 * Fills the database with the records of a small watch dealer and returns the keys that the caller
 * needs to find them again. The settings come first, then the parties, then the empty documents,
 * and last the goods, which are attached to these documents. Each model in the table runs through
 * the same path: it becomes an article, its ordered pieces become goods, the pieces that arrived
 * are booked in, and those sold are delivered and invoiced. The keys gathered in TradeSample link
 * the steps, so each step relies on the fields filled before it.
 */
#include "examples/trade/trade_sample.h"

#include <vector>

#include "estavio/parties/adresse.h"
#include "estavio/parties/user.h"
#include "kdMercato/records/belege.h"
#include "kdMercato/records/kreditor.h"
#include "kdMercato/records/rechnungy.h"
#include "shared/global.h"

namespace {

// One model with its features, its three prices and the number of pieces at each stage of the
// trade.
struct Modell {
    const char* referenz;
    const char* bezeichnung;
    const char* werk;
    const char* gehaeuse;
    const char* zifferblatt;
    const char* band;
    double ek, preis, evPreis;
    int bestellt, eingegangen, verkauft;  ///< From the supplier, and to the customer.
};

// The counts cover different cases. Of A-1101 three are ordered, one has arrived and two are sold,
// so one sold piece stays undelivered. A-2002 is ordered but has not arrived, and the last two
// models exist as articles without any goods.
constexpr Modell modelle[] = {
    {"A-1001", "Alpenrose Klassik", "Handaufzug", "Edelstahl", "weiß", "Leder, braun", 410, 690, 1290, 4, 4, 2},
    {"A-1002", "Alpenrose Klassik", "Handaufzug", "Roségold", "silber", "Leder, schwarz", 1480, 2390, 4450, 2, 2, 1},
    {"A-1101", "Alpenrose Klassik", "Automatik", "Edelstahl", "blau", "Milanaise", 560, 940, 1750, 3, 1, 2},
    {"A-2001", "Alpenrose Gipfel", "Chronograph", "Titan", "anthrazit", "Kautschuk", 990, 1620, 2990, 3, 3, 1},
    {"A-2002", "Alpenrose Gipfel", "Chronograph", "Edelstahl", "grün", "Edelstahl", 920, 1490, 2790, 2, 0, 0},
    {"M-310", "Mühlbach Küstenwache", "Automatik", "Edelstahl", "schwarz", "Textil", 240, 395, 749, 0, 0, 0},
    {"M-320", "Mühlbach Küstenwache", "Quarz", "Bronze", "elfenbein", "Leder, natur", 130, 219, 419, 0, 0, 0},
};

constexpr char zahlungsziel[] = "Zahlbar innerhalb von 10 Tagen ohne Abzug.";

// Runs before any document is created, so that the first numbers are in place by then. The last
// two keys differ by a single letter and are separate settings, with 3001 and 4001.
void StoreSettings() {
    CGlobal settings;
    settings.Set("Warenwirtschaft Bezeichnung Merkmal2", "Werk");
    settings.Set("Warenwirtschaft Bezeichnung Merkmal3", "Gehäuse");
    settings.Set("Warenwirtschaft Bezeichnung Merkmal4", "Zifferblatt");
    settings.Set("Warenwirtschaft Bezeichnung Merkmal5", "Band");
    settings.Set("FAKTURIERUNG Beginn Bestellungnummern", 501);
    settings.Set("FAKTURIERUNG Beginn Auftragsnummern", 1001);
    settings.Set("FAKTURIERUNG Beginn Lieferscheinnummern", 2001);
    settings.Set("FAKTURIERUNG Beginn Rechnungnummern", 3001);
    settings.Set("FAKTURIERUNG Beginn Rechnungsnummern", 4001);
}

// Returns the result of Insert, which the caller uses as the key of the address. The name also
// serves as the search term.
unsigned StoreAdresse(const char* nummer, const char* name, const char* strasse, const char* plz, const char* ort) {
    CAdresse adresse;
    adresse.Kundennummer = nummer;
    adresse.FirmenAnrede = "Firma";
    adresse.FirmenName = adresse.Suchbegriff = name;
    adresse.Strasse = strasse;
    adresse.Plz = plz;
    adresse.Ort = ort;
    return adresse.Insert();
}

// An `idAdr` of 0 stands for a maker without a stored address.
void StoreHersteller(const char* kurz, const char* name, unsigned idAdr, const char* waehrung, double faktor) {
    CHersteller hersteller;
    hersteller.HKurz = kurz;
    hersteller.Hersteller = name;
    hersteller.IDAdr = idAdr;
    hersteller.Waehrung = waehrung;
    hersteller.Waehrungsfaktor = faktor;
    hersteller.Insert();
}

// Returns the article after Insert, so that goods and order positions are copied from the stored
// record. The four features are kept singly and also joined into the text.
COldArtikel StoreArtikel(const Modell& modell) {
    COldArtikel artikel;
    artikel.Referenz1 = modell.referenz;
    artikel.Bezeichnung = modell.bezeichnung;
    artikel.Text = Format("%s, Gehäuse %s, Zifferblatt %s, Band %s", modell.werk, modell.gehaeuse, modell.zifferblatt,
                          modell.band);
    artikel.Merkmal2 = modell.werk;
    artikel.Merkmal3 = modell.gehaeuse;
    artikel.Merkmal4 = modell.zifferblatt;
    artikel.Merkmal5 = modell.band;
    artikel.MengenEinheit = "Stk";
    artikel.EkFremd = modell.ek;
    artikel.Einzelpreis = modell.preis;
    artikel.EvPreis = modell.evPreis;
    artikel.Insert();
    return artikel;
}

/// Orders the model's pieces and books in those that have arrived, which it returns.
std::vector<CWare> Einkaufen(const Modell& modell, const COldArtikel& artikel, unsigned bestellung,
                             const CKreditor& kreditor) {
    std::vector<CWare> eingegangen;
    for (int i = 0; i < modell.bestellt; ++i) {
        // A new object in each pass gives every piece a row of its own.
        CWare ware;
        ware = &artikel;
        ware.Insert();
        ware.AddTo(alr::Bestellung, bestellung);
        // A piece that has not arrived stays on the order, but gets no serial number and is not
        // booked in. For A-1101 this holds for the second and third piece.
        if (i >= modell.eingegangen) continue;
        // Needs the ID, so Insert must have run: ID 7 gives 740207.
        ware.Seriennummer = Format("%u", 740200 + ware.ID);
        ware.WareneingangBuchen(&kreditor);
        // Copied only after the booking, so that the returned piece carries its serial number.
        eingegangen.push_back(ware);
    }
    return eingegangen;
}

/// Takes the customer's order for the model, and delivers and invoices what is in stock.
void Verkaufen(const Modell& modell, const COldArtikel& artikel, std::vector<CWare> lager, const TradeSample& belege) {
    CAuftragsPos position;
    position = &artikel;
    position.IDAuftrag = belege.auftrag;
    // The order names the full quantity, even if fewer pieces are in stock.
    position.Menge = modell.verkauft;
    position.Insert();
    // Stops at the smaller of the two numbers: with two sold and one in stock, one piece is
    // delivered. The signed size avoids comparing an int with an unsigned number.
    for (int i = 0; i < modell.verkauft && i < std::ssize(lager); ++i) {
        lager[i].AddTo(alr::Auftrag, belege.auftrag);
        // Uses the key of the position, which therefore has to be inserted before the loop.
        lager[i].AddTo(alr::AuftragsPosition, position.ID);
        lager[i].AddTo(alr::Lieferschein, belege.lieferschein);
        lager[i].AddTo(alr::Rechnung, belege.rechnung);
    }
}

// Add creates the invoice and Update then stores the texts set after it. Returns 0 if that fails,
// which the caller of StoreTradeSample notices when it looks up the invoice.
unsigned StoreRechnung(const TradeSample& sample) {
    CRechnung rechnung;
    rechnung.Add(sample.kunde, sample.user);
    rechnung.Obertext = "Vielen Dank für Ihren Auftrag. Wir berechnen Ihnen die folgende Lieferung:";
    rechnung.Untertext = zahlungsziel;
    return rechnung.Update() ? rechnung.ID : 0;
}

unsigned StoreReparatur(const TradeSample& sample) {
    // Quantity times price gives 170, 84.50 and 13.80, together 268.30.
    constexpr struct {
        double menge, preis;
        const char *bezeichnung, *text;
    } leistungen[] = {
        {2.5, 68, "Revision Automatikwerk (Stunden)", "Werk zerlegt, gereinigt, geölt und reguliert"},
        {1, 84.5, "Saphirglas, entspiegelt", ""},
        {2, 6.9, "Gehäusedichtung", "Mit Prüfung der Wasserdichtigkeit"},
    };
    CRechnungY rechnung;
    // Set before Add, because no Update follows here that would store it later.
    rechnung.Untertext = zahlungsziel;
    rechnung.Add(sample.kunde, sample.user);
    for (const auto& leistung : leistungen) {
        CRechnungsposition position;
        // Ties the line to its invoice, so the invoice must have its ID before the first line is
        // stored.
        position.IDRechnung = rechnung.ID;
        position.Menge = leistung.menge;
        position.Einzelpreis = leistung.preis;
        position.Bezeichnung = leistung.bezeichnung;
        position.Text = leistung.text;
        position.Insert();
    }
    return rechnung.ID;
}

}  // namespace

TradeSample StoreTradeSample() {
    StoreSettings();
    TradeSample sample;
    CUser user;
    user.Name = "Erika Muster";
    sample.user = user.Add();
    sample.kunde = StoreAdresse("10042", "Juwelier Beispiel", "Marktstraße 12", "12345", "Musterstadt");
    sample.lieferant = StoreAdresse("70001", "Alpenrose Uhren AG", "Talweg 3", "9999", "Beispielikon");
    StoreHersteller("ALP", "Alpenrose Uhren AG", sample.lieferant, "CHF", 1.05);
    StoreHersteller("MUE", "Mühlbach Zeitmesser", 0, "EUR", 1);

    // Stays alive until the end of the function, because each arriving piece is booked in against
    // it.
    CKreditor kreditor;
    sample.kreditor = kreditor.Add(sample.lieferant, sample.user);
    kreditor.Rechnungsnummer = "RE-88417";
    // Given as text with a decimal comma; the same factor as the 1.05 of the supplier's maker
    // record above.
    kreditor.SetWaehrungsfaktor("1,05");
    // Only the keys of these documents are needed later, so temporary objects are enough.
    sample.bestellung = CBestellung().Add(sample.lieferant, sample.user);
    sample.auftrag = CAuftrag().Add(sample.kunde, sample.user);
    sample.lieferschein = CLieferschein().Add(sample.kunde, sample.user, CLieferschein::Lieferung);
    // Takes the customer and the user from the sample, which must be filled by now. The goods join
    // the invoice in the loop below.
    sample.rechnung = StoreRechnung(sample);
    sample.reparatur = StoreReparatur(sample);

    for (const Modell& modell : modelle) {
        const COldArtikel artikel = StoreArtikel(modell);
        const std::vector<CWare> lager = Einkaufen(modell, artikel, sample.bestellung, kreditor);
        // A model without a sale gets no order position, as it would have a quantity of 0.
        if (modell.verkauft) Verkaufen(modell, artikel, lager, sample);
    }
    return sample;
}
