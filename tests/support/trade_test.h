#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "estavio/parties/adresse.h"
#include "kdMercato/records/belege.h"
#include "kdMercato/records/kreditor.h"
#include "kdMercato/records/rechnungy.h"
#include "tests/support/database_test.h"

/// Stores the records of the trade module in a line each.
class TradeTest : public DatabaseTest {
protected:
    /// The kind of a booking and its document.
    using Buchung = std::pair<int, unsigned>;

    /// An article, position or piece that is not stored yet; its designation is "Uhr" and the reference.
    template <class Record>
    static Record Make(const std::string& referenz, double preis) {
        Record record;
        record.Referenz1 = referenz;
        record.Bezeichnung = "Uhr " + referenz;
        record.MengenEinheit = "Stück";
        record.Einzelpreis = preis;
        return record;
    }

    template <class Record>
    static Record Stored(Record record) {
        EXPECT_TRUE(record.Insert());
        return record;
    }

    /// A stored piece with these bookings. One whose first move takes it out of stock starts in stock, as a piece
    /// that the host stored on its arrival.
    static CWare Ware(const std::string& referenz, double preis, std::initializer_list<Buchung> buchungen = {},
                      const std::string& seriennummer = "") {
        CWare ware = Make<CWare>(referenz, preis);
        ware.Seriennummer = seriennummer;
        const auto erste = std::ranges::find_if(buchungen, [](Buchung buchung) {
            return buchung.first != alr::Auftrag && buchung.first != alr::AuftragsPosition;
        });
        ware.Lager = erste != buchungen.end() && erste->first != alr::Bestellung && erste->first != alr::Wareneingang;
        ware.Insert();
        for (auto [art, beleg] : buchungen) {
            Vorhanden(art, beleg);
            EXPECT_TRUE(ware.AddTo(art, beleg));
        }
        return ware;
    }

    /// Stores a blank document under this key where a booking of this kind finds none, as the host stores a
    /// document before it books onto it.
    static void Vorhanden(int art, unsigned id) {
        const std::unique_ptr<CALR> beleg = LoadBeleg(art, id);
        if (!beleg || beleg->ID || !id) return;
        beleg->ID = id;
        EXPECT_EQ(beleg->QuickInsert(true), id);
    }

    /// A stored piece in stock that has no booking yet, as the host stores one on its arrival.
    static CWare Lagerware(const std::string& referenz, double preis) {
        CWare ware = Make<CWare>(referenz, preis);
        ware.Lager = 1;
        ware.Insert();
        return ware;
    }

    /// A document with this number, dated 5 March 2007.
    template <class Document>
    static Document Beleg(int nummer, unsigned idAdr = 0) {
        Document beleg;
        beleg.Nummer = nummer;
        beleg.IDAdr = idAdr;
        beleg.Datum = CDatum(5, 3, 2007);
        return Stored(beleg);
    }

    static CKreditor Kreditor(double faktor, unsigned idAdr = 0) {
        CKreditor kreditor = Beleg<CKreditor>(0, idAdr);
        kreditor.Rechnungsnummer = "RE-7";
        kreditor.Waehrungsfaktor = faktor;
        kreditor.Update();
        return kreditor;
    }

    static CAuftragsPos AuftragsPos(unsigned auftrag, const std::string& referenz, double menge, double preis) {
        auto position = Make<CAuftragsPos>(referenz, preis);
        position.IDAuftrag = auftrag;
        position.Menge = menge;
        return Stored(position);
    }

    static CRechnungY RechnungY(int nummer, const CDatum& datum = {5, 3, 2007}) {
        CRechnungY rechnung;
        rechnung.Rechnungsnummer = nummer;
        rechnung.Datum = datum;
        return Stored(rechnung);
    }

    static void RechnungsPos(unsigned rechnung, const std::string& referenz, double menge, double preis,
                             const std::string& text = "") {
        auto position = Make<CRechnungsposition>(referenz, preis);
        position.IDRechnung = rechnung;
        position.Menge = menge;
        position.Text = text;
        Stored(position);
    }

    static unsigned Adresse(const std::string& name, const std::string& kundennummer = "") {
        CAdresse adresse;
        adresse.FirmenName = adresse.Suchbegriff = name;
        adresse.Kundennummer = kundennummer;
        adresse.Strasse = "Marktstraße 12";
        adresse.Plz = "12345";
        adresse.Ort = "Musterstadt";
        return adresse.Insert();
    }

    static void Hersteller(const std::string& kurz, const std::string& name, unsigned idAdr = 0) {
        CHersteller hersteller;
        hersteller.HKurz = kurz;
        hersteller.Hersteller = name;
        hersteller.IDAdr = idAdr;
        hersteller.Waehrung = "CHF";
        hersteller.Waehrungsfaktor = 1.5;
        hersteller.Insert();
    }
};
