#pragma once

#include "estavio/financing/darlehen.h"
#include "estavio/financing/depoteinzahlung.h"
#include "estavio/financing/vkosten.h"
#include "tests/support/database_test.h"
#include "tests/support/estavio/example_property.h"

/// Stores the example property with two interest and two repayment steps on each of its loans, a row of trusted
/// costs and a deposit.
class FinancedTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        ASSERT_EQ(flat.Seek(StoreExampleProperty()), 1u);
        CZinssatz().Exists(1);
        CTilgungssatz().Exists(1);
        CVKosten().Exists(1);
        CDepotEinzahlung().Exists(1);
        Sql("INSERT INTO zinssatz (IDDarlehen, Dauer, Zinssatz) VALUES (2,5,2.5), (1,10,3.8), (2,5,2.9), (1,5,4.4)");
        Sql("INSERT INTO tilgungssatz (IDDarlehen, Dauer, Prozent) VALUES (1,3,2), (1,7,3), (2,1,0), (2,9,4)");
        Sql("INSERT INTO vkosten (IDParent, Jahr, Betrag) VALUES (1, 2024, 1200)");
        Sql("INSERT INTO depoteinzahlungen (IDImmobilie, Jahr, Betrag) VALUES (1, 2026, 50)");
    }

    /// Each loan of a property as "bank|interest steps|repayment steps".
    std::vector<std::string> Loans(unsigned immobilie) {
        return SqlRows(Format(
            "SELECT Kreditinstitut, (SELECT GROUP_CONCAT(Zinssatz ORDER BY ID) FROM zinssatz WHERE IDDarlehen=d.ID), "
            "(SELECT GROUP_CONCAT(Prozent ORDER BY ID) FROM tilgungssatz WHERE IDDarlehen=d.ID) "
            "FROM darlehen d WHERE IDImmobilie=%u ORDER BY ID",
            immobilie));
    }

    /// All rows of the database.
    std::vector<std::string> Dump() {
        std::vector<std::string> dump;
        for (const std::string& table : SqlRows("SHOW TABLES"))
            for (const std::string& row : SqlRows("SELECT * FROM " + table + " ORDER BY ID"))
                dump.push_back(table + ": " + row);
        return dump;
    }

    static constexpr const char* bankLoan = "Musterbank AG|3.80,4.40|2.00,3.00";
    static constexpr const char* kfwLoan = "KfW|2.50,2.90|0.00,4.00";
    CImmobilie flat;
};
