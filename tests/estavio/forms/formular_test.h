/*
 * Gives form tests a stored example property and a report that prints it, with helpers to vary
 * buyers, firms and agents. A test changes `immo` first and then calls `Print`, which lays out the
 * chosen pages and hands back the finished PDF for inspection.
 */
#pragma once

#include <memory>
#include <vector>

#include "estavio/api/page_kinds.h"
#include "estavio/parties/vermittler.h"
#include "estavio/pdf/estavio_pdf.h"
#include "estavio/property/erwerber.h"
#include "tests/support/database_test.h"
#include "tests/support/estavio/example_property.h"
#include "tests/support/pdf_check.h"

/// Prints forms of the example property through the report.
class FormularTest : public DatabaseTest {
protected:
    // The base class comes first, as the database must be ready before the example is built. The
    // report gets a bare pointer; `immo` stays the owner.
    void SetUp() override {
        DatabaseTest::SetUp();
        immo = ExampleProperty();
        report.Immobilie = immo.get();
    }

    // Replaces the page list of any earlier call, so one test can print several times.
    PdfCheck Print(std::vector<int> kinds) {
        report.Seiten = std::move(kinds);
        return PdfCheck::Of(report);
    }
    PdfCheck Print(page_kind::Code kind) { return Print(std::vector<int>{kind}); }

    // Deletes from the last slot down, so the remaining indices stay valid: with three buyers and
    // a count of 1, slots 2 and 1 go. A count at or above the present number changes nothing.
    void KeepBuyers(int count) {
        for (int slot = immo->GetErwerberAnzahl(); slot-- > count;) immo->delErwerber(immo->Erwerber[slot]);
    }

    /// A company in Leipzig, with Herr Dr. Paul Prüfer as its selected person.
    static unsigned StoreFirm(const std::string& name) {
        CAdresse firm;
        firm.FirmenName = name;
        firm.Strasse = "Marktgasse 3";
        firm.Plz = "04109";
        firm.Ort = "Leipzig";
        firm.TelefonVorwahl = "0341";
        firm.Telefon = "9876";
        firm.FirmenEmail = "post@firma.example";
        CPerson person;
        // The firm is inserted before its person because the person's row needs the firm's ID.
        person.IDAdr = firm.Insert();
        person.Anrede = "Herr";
        person.Titel = "Dr.";
        person.Vorname = "Paul";
        person.Name = "Prüfer";
        // The selection is made on the firm in memory; the save after it stores that and returns
        // the ID.
        firm.SelectPerson(person.Insert());
        return firm.Save();
    }

    /// Gives the buyer in `slot` the agent Jörg Beispiel of that company.
    void AssignAgent(int slot, const std::string& firm) {
        CVermittler agent;
        agent.Vorname = "Jörg";
        agent.Name = "Beispiel";
        agent.IDAdr = StoreFirm(firm);
        // Set on the buyer in memory and not saved, which is enough as the report reads this same
        // property. The slot must exist.
        immo->Erwerber[slot]->Adresse.IDVermittler = agent.Insert();
    }

    // Declared before the report, so it is destroyed after it and the report's pointer stays valid
    // to the end.
    std::unique_ptr<CImmobilie> immo;
    CEstavioPDF report;
};
