/*
 * Checks when CBankverbindung::Add recognises a stored account, that an update touches one row
 * only, and how the payout account is found. Accounts are told apart by owner, account number and
 * bank, or by the IBAN if there is no number.
 */
#include "estavio/parties/bankverbindung.h"

#include "tests/support/database_test.h"

namespace {

using Bankverbindung = DatabaseTest;

// Returns the ID that Add leaves in the record, either of a new row or of the one it recognised,
// which is how the tests tell the two apart.
unsigned AddAccount(unsigned idAdr, const char* kontonummer, const char* iban, const char* bankleitzahl = "") {
    CBankverbindung account;
    account.IDAdr = idAdr;
    account.Kontonummer = kontonummer;
    account.IBAN = iban;
    account.Bankleitzahl = bankleitzahl;
    account.Add();
    return account.ID;
}

TEST_F(Bankverbindung, AnAccountIsKnownByItsAddressAndItsNumberAtItsBankOrElseItsIban) {
    struct {
        unsigned idAdr;
        const char *kontonummer, *bankleitzahl, *iban;
    } const accounts[] = {
        {1, "123456789", "10020030", "DE89100200300123456789"},
        {1, "", "", "DE01"},
        {1, "", "", "DE02"},
        {2, "", "", "DE01"},
        // Another owner's account of the same number, and the same number at another bank.
        {2, "123456789", "10020030", "DE89100200300123456789"},
        {2, "123456789", "37050198", "DE12370501980123456789"},
    };
    // The first round adds the accounts as 1 to 6. The second starts counting at 1 again and must
    // meet the same IDs, so DE01 stays 2 for owner 1 and 4 for owner 2.
    for (int round = 0; round < 2; ++round)
        for (unsigned id = 1; const auto& account : accounts)
            EXPECT_EQ(AddAccount(account.idAdr, account.kontonummer, account.iban, account.bankleitzahl), id++)
                << round << " " << account.iban;
}

TEST_F(Bankverbindung, SettingAPayoutFlagChangesOnlyTheOwnersAccount) {
    AddAccount(1, "123456789", "DE89100200300123456789", "10020030");
    CBankverbindung bernd;
    bernd.IDAdr = 2;
    bernd.Kontonummer = "123456789";
    bernd.Bankleitzahl = "37050198";
    bernd.IBAN = "DE12370501980123456789";
    bernd.Add();
    bernd.Auszahlungskonto = 1;
    // Both owners use the same account number, so the Update must go by the ID that Add set;
    // otherwise row 1 would get the flag too.
    ASSERT_TRUE(bernd.Update());
    EXPECT_THAT(SqlRows("SELECT IDAdr, Bankleitzahl, IBAN, Auszahlungskonto FROM bankverbindung ORDER BY ID"),
                testing::ElementsAre("1|10020030|DE89100200300123456789|0", "2|37050198|DE12370501980123456789|1"));
}

TEST_F(Bankverbindung, ThePayoutAccountIsFoundAndMarkedActive) {
    AddAccount(1, "11", "");
    AddAccount(1, "22", "");
    Sql("UPDATE bankverbindung SET Auszahlungskonto=1, Konto='A', Bank='Stadtbank', Bankleitzahl='370', "
        "Kontoinhaber='Roth' WHERE ID=2");

    CBankverbindung account;
    // Owner 2 has no account here and gets 0, while owner 1 gets the flagged second account. The
    // overload that takes a text looks in Konto instead.
    EXPECT_EQ(account.GetAuszahlungskonto(2u), 0u);
    EXPECT_EQ(account.GetAuszahlungskonto(1u), 2u);
    EXPECT_EQ(account.Getstring(), "Stadtbank, Konto: 22, Bankleitzahl: 370, Kontoinhaber Roth, Aktiv");
    EXPECT_EQ(CBankverbindung().GetAuszahlungskonto("A"), 2u);
    EXPECT_EQ(account.GetID("22", "370"), 2u);
    // Number and bank must both fit: account 11 exists, but without this bank code.
    EXPECT_EQ(account.GetID("11", "370"), 0u);
}

}  // namespace
