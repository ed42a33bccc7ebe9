/*
 * Alters a property in memory so that its printed pages fill up; nothing here is written to the
 * database. The three functions can be combined, but SetTextsOfBases belongs last.
 * AddEveryBuildingPart assigns two of the same texts and FillUpBuyers names the buyers it adds, so
 * either one run later would bring back short texts.
 */
#include "tests/support/estavio/crowded_property.h"

#include "estavio/financing/darlehen.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/werbungskosten.h"

void AddEveryBuildingPart(CImmobilie& property) {
    // Each of these prices is a round sum plus 19 %: 100,000 becomes 119,000 and 50,000 becomes
    // 59,500.
    property.KpNeubau = 119'000;
    property.KpNeubauGewerbe = 59'500;
    property.KpAussenanlagen = 11'900;
    property.KpErhaltungsaufwand = 23'800;
    property.Moebel = 4'000;
    property.MoebelAfAJahre = 10;
    property.Neubau_7b = 1;
    property.MwStOption = 1;
    property.MaklerProzent = 3;

    property.Denkmalzuschuss = 1;
    property.DenkmalzuschussProQm = 25;
    property.FGMZuschuss = 9'000;
    property.WDZuschuss = 15'000;
    property.WDZuschussJahr = 2024;
    property.WDZuschussNeutral = 1;

    property.Marketing = 2'000;
    property.Erhaltungsaufwand = 3'000;
    property.Erbpachtzinsen = 600;
    property.InstandhaltungskostenAbsetzen = 1;
    property.MietgarantieMonate = 2;
    property.MietgarantieJahr = 2024;
    property.MietgaNichtFinanz = 1;
    property.ZusatzKostenMtl = 20;
    property.ZusatzKostenMtlText = "Versicherung";
    property.IF_Bezeichnung = "Sparkonto";
    property.IF_MonatlicheEinzahlungen = 100;
}

void FillUpBuyers(CImmobilie& property, int count) {
    CEinkommen income;
    income.Jahr = 2024;
    income.Einkommen = 60'000;
    // Numbering goes on from the buyers already there: with two of them and a `count` of 5, this
    // adds Teilhaber3 to Teilhaber5. If `count` or more are present, it adds none.
    for (int number = property.GetErwerberAnzahl() + 1; number <= count; ++number) {
        CErwerber& buyer = *property.addErwerber(0);
        buyer.Person.Name = "Teilhaber" + std::to_string(number);
        buyer.Steuerdaten.AddEinkommen(income);
    }
    // Covers the earlier buyers too, so shares of 60 and 40 become 20 each among five. The shares
    // add up to 100 only if `count` is not below the number of buyers.
    for (CErwerber& buyer : property.Erwerber) buyer.Anteil = 100.0 / count;
}

void SetTextsOfBases(CImmobilie& property, const char* text) {
    // Pointers to the members let one loop fill them all. `text` must not be null, because
    // std::string is assigned from it.
    for (std::string* member : {&property.Bezeichnung,
                                &property.Einheit,
                                &property.Zusatztext,
                                &property.Strasse,
                                &property.Plz,
                                &property.Ort,
                                &property.Finanzierung,
                                &property.Miettext,
                                &property.KuecheBezeichnung,
                                &property.MoebelBezeichnung,
                                &property.ZusatzKostenMtlText,
                                &property.IF_Bezeichnung,
                                &property.VKlText,
                                &property.BankgebBez,
                                &property.MietgarantieText,
                                &property.BezStellplatzSingular,
                                &property.Maklerbezeichnung,
                                &property.TextKostenzuschuss,
                                &property.Text_Wertsteigerung,
                                &property.BezugsBezeichnung,
                                &property.FertigstellungsBezeichnung})
        *member = text;
    for (CWerbungskosten& item : property.Werbkosten) item.Bezeichnung = text;
    for (CErwerber& buyer : property.Erwerber) buyer.Person.Name = buyer.Adresse.Strasse = text;
}
