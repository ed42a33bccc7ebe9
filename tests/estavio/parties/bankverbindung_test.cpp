#include "estavio/parties/bankverbindung.h"

#include "tests/support/database_test.h"

namespace {

using Bankverbindung = DatabaseTest;

unsigned AddAccount(unsigned idAdr, const char* kontonummer, const char* iban) {
    CBankverbindung account;
    account.IDAdr = idAdr;
    account.Kontonummer = kontonummer;
    account.IBAN = iban;
    account.Add();
    return account.ID;
}

TEST_F(Bankverbindung, AnAccountIsKnownByItsNumberOrElseByAddressAndIban) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(AddAccount(1, "123456789012", ""), 1u);
        EXPECT_EQ(AddAccount(1, "", "DE01"), 2u);
        EXPECT_EQ(AddAccount(1, "", "DE02"), 3u);
        EXPECT_EQ(AddAccount(2, "", "DE01"), 4u);
    }
}

TEST_F(Bankverbindung, ThePayoutAccountIsFoundAndMarkedActive) {
    AddAccount(1, "11", "");
    AddAccount(1, "22", "");
    Sql("UPDATE bankverbindung SET Auszahlungskonto=1, Konto='A', Bank='Stadtbank', Bankleitzahl='370', "
        "Kontoinhaber='Roth' WHERE ID=2");

    CBankverbindung account;
    EXPECT_EQ(account.GetAuszahlungskonto(2u), 0u);
    EXPECT_EQ(account.GetAuszahlungskonto(1u), 2u);
    EXPECT_EQ(account.Getstring(), "Stadtbank, Konto: 22, Bankleitzahl: 370, Kontoinhaber Roth, Aktiv");
    EXPECT_EQ(CBankverbindung().GetAuszahlungskonto("A"), 2u);
    EXPECT_EQ(account.GetID("22", "370"), 2u);
    EXPECT_EQ(account.GetID("11", "370"), 0u);
}

}  // namespace
