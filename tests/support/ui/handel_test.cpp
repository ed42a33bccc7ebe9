/*
 * Fills the test database with a small, fixed set of trade records and reads selected tables back
 * as text. `SetUp` creates the tables, inserts addresses, articles and documents under explicit
 * IDs, and then adds pieces whose histories point at those IDs. The lists must agree on these
 * numbers, so an ID changed in one has to be changed in the others.
 */
#include "tests/support/ui/handel_test.h"

#include "estavio/parties/adresse.h"
#include "kdMercato/records/belege.h"
#include "kdMercato/records/kreditor.h"

namespace {

// The answers are dropped; the lookups are made for the tables they leave in place, which the
// INSERTs need.
template <class... Records>
void CreateTables() {
    (Records().Exists(1), ...);
}

// Each entry completes an INSERT INTO. Some rows hold edge cases: `'B''1'` stores the reference
// B'1 with its apostrophe, and 'Saphir' appears twice among the choices under different IDs.
constexpr const char* rows[] = {
    "adressen (ID, Suchbegriff, FirmenName, Strasse, Plz, Ort) VALUES (1, 'Müller', 'Müller KG', 'Große Straße 1', "
    "'12345', 'Köln'), (2, 'Schulz', 'Schulz', '', '', ''), (3, 'Alpen AG', 'Alpen AG', 'Talweg 3', '9999', 'Bern')",
    "hersteller (ID, IDAdr, Hersteller, HKurz, Waehrung, Waehrungsfaktor) VALUES (1, 3, 'Alpen', 'ALP', 'CHF', "
    "1.23456789), (2, 0, 'Bach', 'B', 'EUR', 1)",
    "artikel (ID, Referenz1, Bezeichnung, MengenEinheit, Merkmal1, EkFremd, Einzelpreis, EvPreis) VALUES "
    "(1, 'A-1', 'Uhr', 'Stk', 'Stahl', 100, 200, 464), (2, 'A-2', 'Öse', 'Stk', 'Gold', 500, 1250.5, 0), "
    "(3, 'B''1', 'Band', 'm', '', 10, 30, 59)",
    "artikeleigenschaftauswahl (ID, Text) VALUES (1, 'Datum'), (2, 'Saphir'), (3, 'Saphir'), (4, 'wasserdicht')",
    "artikeleigenschaft (IDArtikel, Text) VALUES (1, 'Datum'), (2, 'Saphir')",
    "auftrag (ID, IDAdr, Nummer, Datum) VALUES (1, 1, 1001, '2024-01-02'), (2, 2, 1002, '2024-01-03')",
    "auftragsposition (ID, IDAuftrag, Referenz1, Bezeichnung, MengenEinheit, Menge, Einzelpreis) VALUES "
    "(1, 1, 'A-1', 'Uhr', 'Stk', 3, 180), (2, 1, 'B''1', 'Band', 'm', 1.5, 30), (3, 2, 'A-1', 'Uhr', 'Stk', 2, 200)",
    "lieferschein (ID, IDAdr, Nummer, Datum, Type) VALUES (1, 1, 2001, '2024-02-01', 0), (2, 1, 11, '2024-02-02', 1), "
    "(3, 1, 12, '2024-02-03', 1), (4, 1, 21, '2024-02-04', 2)",
    "rechnung (ID, IDAdr, Nummer, Datum, KeineMwSt) VALUES (1, 1, 3003, '2024-03-01', 0), "
    "(2, 1, 3001, '2005-03-01', 0), (3, 1, 3002, '2024-02-01', 1)",
    "gutschrift (ID, IDAdr, Nummer, Datum) VALUES (1, 1, 4001, '2024-04-01')",
    "bestellung (ID, IDAdr, Nummer, Datum) VALUES (1, 3, 501, '2023-12-01')",
    "kreditor (ID, IDAdr, Rechnungsnummer, Datum, Waehrungsfaktor) VALUES (1, 3, 'RE-7', '2023-12-20', 1.1), "
    "(2, 3, 'Umbau 2', '2023-12-20', 1.1)",
};

// `artikel` is the ID of the article to copy, and `buchungen` lists kind and document ID from
// oldest to newest.
struct Piece {
    unsigned artikel;
    int lager;
    std::vector<std::pair<int, unsigned>> buchungen;
};

}  // namespace

void HandelTest::SetUp() {
    using namespace alr;
    DialogTest::SetUp();
    CreateTables<CAdresse, CHersteller, COldArtikel, CArtikelEigenschaftAuswahl, CArtikelEigenschaft, CAuftrag,
                 CAuftragsPos, CLieferschein, CRechnung, CGutschrift, CBestellung, CKreditor, CWare,
                 CWarengeschichte>();
    for (const char* values : rows) Sql(std::string("INSERT INTO ") + values);

    // The place in the list becomes the piece's ID, so an entry put in the middle renumbers those
    // after it. Order position 1 asks for 3 of article A-1 and pieces 1 and 2 are booked on it,
    // which leaves one open.
    const Piece pieces[] = {
        {1,
         0,
         {{Bestellung, 1}, {Wareneingang, 1}, {Auftrag, 1}, {AuftragsPosition, 1}, {Lieferschein, 1}, {Rechnung, 1}}},
        {1, 0, {{Bestellung, 1}, {Wareneingang, 1}, {Auftrag, 1}, {AuftragsPosition, 1}, {Lieferschein, 1}}},
        {1, 1, {{Bestellung, 1}, {Wareneingang, 1}, {Lieferschein, 1}, {Rechnung, 1}, {Gutschrift, 1}, {Auftrag, 2}}},
        {1, 0, {{Bestellung, 1}, {Wareneingang, 1}, {Auswahl, 2}, {AuswahlZurueck, 2}, {Auswahl, 3}}},
        {1, 0, {{Bestellung, 1}}},
        {1, 0, {{Bestellung, 1}}},
        {2, 0, {{Wareneingang, 1}, {Kollektion, 4}}},
        {3, 1, {{Wareneingang, 2}}},
        {3, 1, {{Wareneingang, 2}}},
        {2, 0, {{Umbau, 2}}},
    };
    unsigned id = 0;
    for (const Piece& piece : pieces) {
        ++id;
        // The article supplies texts and prices; the purchase price is its `EkFremd` times 1.1, so
        // 100 becomes 110 for piece 1.
        Sql(
            Format("INSERT INTO waren (ID, Lager, Seriennummer, Einkaufspreis, Referenz1, Bezeichnung, MengenEinheit, "
                   "EkFremd, Einzelpreis) SELECT %u, %d, 'S%u', EkFremd * 1.1, Referenz1, Bezeichnung, MengenEinheit, "
                   "EkFremd, Einzelpreis FROM artikel WHERE ID=%u",
                   id, piece.lager, id, piece.artikel));
        for (const auto& [art, parent] : piece.buchungen) Book(id, art, parent);
    }
}

// Writes only the history, so the caller must set a matching `Lager` itself. All bookings get the
// same date and time; their sequence shows only in the order of insertion.
void HandelTest::Book(unsigned ware, int art, unsigned parent) {
    Sql(
        Format("INSERT INTO warengeschichte (IDWare, ALRType, IDParent, Datum, Zeit) VALUES (%u, %d, %u, '2024-02-03', "
               "'14:05:00')",
               ware, art, parent));
}

// Sorting by ID makes two dumps comparable line by line. The heads of orders, invoices and other
// documents are left out, so changes to them do not show.
HandelTest::Lines HandelTest::Dump() {
    Lines all;
    for (const std::string table : {"artikel", "artikeleigenschaft", "artikeleigenschaftauswahl", "auftragsposition",
                                    "hersteller", "waren", "warengeschichte"})
        for (const std::string& row : SqlRows("SELECT * FROM " + table + " ORDER BY ID"))
            all.push_back(table + ": " + row);
    return all;
}
