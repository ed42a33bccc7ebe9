/*
 * Checks a property record and the lists that hang on it: column storage, defaults, buyers, cost
 * items, loans, table columns, the change mark and the entries of the input form. Tests on
 * ImmobilieRecord use a database because they write rows and read them again; the plain ones work
 * on a CImmobilie in memory and never store it. Column values are compared as text through
 * ValueText, and HTML is collected by an output::Capture that has to exist before the call that
 * writes. Expected counts and defaults are written out here, so they have to follow any change to
 * the columns.
 */
#include "estavio/property/immobilie.h"

#include "estavio/financing/darlehen.h"
#include "estavio/html/table_rows.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobild.h"
#include "estavio/property/immoerwerbertext.h"
#include "estavio/tax/werbungskosten.h"
#include "platform/desktop/output.h"
#include "tests/support/database_test.h"

using namespace testing;

namespace {

using ImmobilieRecord = DatabaseTest;

/// Other programs read the table by position.
constexpr char columnOrder[] =
    "ID IDCompany Bezeichnung Einheit Zusatztext Strasse Plz Ort Zusatzhinweis KuecheBezeichnung ZusatzKostenText "
    "ZusatzKostenMtlText IF_Bezeichnung Finanzierung Vermittler KpGrund KpNeubau KpNeubauGewerbe KpAltbau Sanierung "
    "Denkmal KpGarage KpStellplatz Zimmer Wohnflaeche FlaecheSelbstgenutzt Instandhaltung Verwaltung VerwaltungSE "
    "VerwaltungSO VerwaltungGA VerwaltungST BauzeitzinsenProzent BauzeitzinsenBetrag BauzeitzinsenProzent1 "
    "BauzeitzinsenProzent2 BauzeitzinsenProzent3 NotarProzent KapitalbeschaffungProzent MaklerProzent Kueche "
    "KuecheProzent IndexKosten IndexObjektwert ZusatzKosten ZusatzKostenMtl Erbpachtzinsen Marketing "
    "IF_EinmaligeEinzahlung IF_MonatlicheEinzahlungen IF_Augabeaufschlag IF_Zinssatz ZusatzKostenMtlJahr Baujahr "
    "Foerdergebiet FolgejahrVon FolgejahrBis TabellenVon TabellenBis MietgarantieMonate MietgarantieJahr "
    "ZinsUndTilgung AnzahlGarage AnzahlStellplatz BauzeitzinsenFinanzieren BauzeitzinsenArt GrunderwerbsteuerAuf "
    "InvZulG3 InvZulG3a IndexKostenAbJahr AfAGarageStellplatz NutzenUndLasten EigenkapitalSicherheiten "
    "SchaetzBearbeitungskosten ZusatzhinweisDrucken IF_UeberschuesseEinzahlen IF_AbzglEigenkapital "
    "IF_UnterdeckungAusgleichen IF_GesonderteEinzahlungen IF_Verwendung Notar Kauf Fertigstellung Bezug "
    "bFoerdermittelerstattung MindesteigenkapitalProzent MwStOption Denkmalzuschuss DenkmalzuschussProQm IF_Ende "
    "IF_Endjahr ZinssatzNachFestschreibung Grundflaeche AnzahlGarageSelbstgenutzt AnzahlStellplatzSelbstgenutzt "
    "KpAussenanlagen Finanzierungsvorschlag JahrBauantrag IF_Automatik HaftungsausschlussUnterdruecken "
    "Erhaltungsaufwand IF_MtlEinzAbMonat IF_MtlEinzAbJahr EkBetrag2 EkBetrag3 EkText2 EkText3 "
    "SSP_EinmaligeEinzahlung SSP_MonatlicheEinzahlung SSP_Zinssatz KuecheAfAJahre KuecheAfAabMonat KuecheAfAabJahr "
    "VKText Betriebsvermoegen GwStBerlin SKText selected BzFaelligkeit1 BzAnteil1 BzFaelligkeit2 BzAnteil2 "
    "BzFaelligkeit3 BzAnteil3 BzFaelligkeit4 BzAnteil4 BzFaelligkeit5 BzAnteil5 BzFaelligkeit6 BzAnteil6 "
    "BzFaelligkeit7 BzAnteil7 Kaufvertragsdaten Miteigentumsanteil Grundbuch Blatt Flur Flurstueck Nutzflaeche "
    "Mietpoolhinweis VKlText IDXPic WDZuschuss WDZuschussNeutral WDZuschussJahr BankgebBez MietgarantieText "
    "KuecheKP KPzusammenfassen FinanzText BezGarageSingular BezGaragePlural BezStellplatzSingular "
    "BezStellplatzPlural GwStPrz Mietschutzpolice TextVerwaltung TextVerwaltungSO AnlageVJahr MietgarantieMwSt "
    "MietgaNichtFinanz IDOriginal IDKDCAngebot IDOrigOrig NotarPerson Notariat Finanzierungszusage "
    "KpErhaltungsaufwand EHAPrz1 EHAPrz2 EHAPrz3 EHAPrz4 EHAPrz5 BzFaelligkeitAbKauf MoebelAfAJahre "
    "MoebelAfAabMonat MoebelAfAabJahr MoebelBezeichnung Moebel MoebelProzent MoebelKP MoebelSupp MoebelMietzuschlag "
    "Miettext ABEinbaukuecheText1 ABEinbaukuecheText2 BereitstFinanzieren KuecheSupp KuecheMietzuschlag "
    "DarlehenslisteText FGMZuschuss Neubau_7b IDKFWSachv MoebelZumObjektwert AfAAltbauJahre Neubau6x6 ";

// Converts by the declared type, so that columns of different types can be compared and listed
// alike. Amounts get six decimals because with two a loss from 1,234567 to 1,23 would go
// unnoticed. Any type without its own case is read as an int.
std::string ValueText(const CFeld& feld) {
    switch (feld.type) {
        case CFeld::Text: return feld.As<std::string>();
        case CFeld::Money: return feld.As<CMoney>().Text(6);
        case CFeld::Date: return feld.As<CDatum>().Text();
        default: return std::to_string(feld.As<int>());
    }
}

// Each column gets a value made from its running number, so two columns of the same type that are
// swapped or share storage show up as a difference. The text holds an umlaut and a quote, which
// both have to survive the SQL statement.
TEST_F(ImmobilieRecord, StoresAndRereadsEveryColumnInOrder) {
    CImmobilie stored;
    int n = 0;
    for (CFeld& feld : stored.Columns()) {
        ++n;
        if (feld.type == CFeld::Text) feld.As<std::string>() = Format("ä'%d", n);
        if (feld.type == CFeld::Money) feld.As<CMoney>() = n + 0.5;
        if (feld.type == CFeld::Date) feld.As<CDatum>() = CDatum(1, 2, 1900 + n);
        if (feld.type == CFeld::Int) feld.As<int>() = n;
    }
    // Has to come after the loop, which would overwrite it; it shows that all six decimals reach
    // the table and come back.
    stored.NotarProzent = 1.234567;

    CImmobilie read;
    ASSERT_TRUE(read.Seek(stored.Insert()));
    ASSERT_EQ(read.Columns().size(), 196u);
    // Looks up each counterpart by name, so this loop would pass with the columns in another
    // order; the order is compared separately below.
    for (const CFeld& feld : read.Columns())
        EXPECT_EQ(ValueText(feld), ValueText(*stored.GetFeld(feld.name))) << feld.name;
    EXPECT_EQ(read.NotarProzent.Text(), "1,234567");
    // KuecheProzent is the 42nd column with ID as the first, so the loop gave it 42 + 0.5.
    EXPECT_EQ(read.KuecheProzent.Text(), "42,50");

    std::string order;
    // A blank follows each name, including the last, which is why columnOrder ends with one.
    for (const CRow& column : Sql("SHOW COLUMNS FROM immobilien")) order += column.GetField("Field") + " ";
    EXPECT_EQ(order, columnOrder);
}

TEST(Immobilie, StartsBlankExceptForItsDefaults) {
    CImmobilie immo;
    std::vector<std::string> set;
    // Drops what prints as empty or as a bare 0. An unset amount or date has to print as one of
    // these, or it would turn up in the list.
    for (const CFeld& feld : immo.Columns())
        if (const std::string text = ValueText(feld); !text.empty() && text != "0")
            set.push_back(feld.name + "=" + text);
    EXPECT_THAT(set, UnorderedElementsAre("KuecheBezeichnung=Küche", "MoebelBezeichnung=Möblierung",
                                          "VKText=LV des Kunden", "BauzeitzinsenProzent=3,000000",
                                          "NotarProzent=1,500000", "KapitalbeschaffungProzent=50,000000",
                                          "GwStPrz=3,500000", "ZinsUndTilgung=1", "GrunderwerbsteuerAuf=3",
                                          "Kauf=01.05.2002", "Fertigstellung=01.05.2002", "Bezug=01.05.2002"));

    for (int chart = 0; chart < CImmobilie::ChartCount; ++chart) EXPECT_EQ(immo.Grafik(chart).Drucken, 1);
    EXPECT_EQ(immo.GrafikMietentwicklungTitel, "Miet- & Kostenentwicklung");
    EXPECT_THAT(immo.GrafikGesamtaufwandText, HasSubstr("\r\nDurch Wertsteigerungen / Werterhalt liegt"));
    // Checked while compiling: the record cannot be copied by construction, and deleting it
    // through a base pointer runs its own destructor.
    static_assert(!std::is_copy_constructible_v<CImmobilie> && std::has_virtual_destructor_v<CImmobilie>);
}

TEST(Immobilie, ADeletedBuyerLeavesAHoleThatTheNextOneFills) {
    CImmobilie immo;
    for (unsigned owner = 0; owner < 100; ++owner) ASSERT_NE(immo.addErwerber(owner), nullptr);
    // The list holds 100 buyers; one more is refused with null instead of pushing another out.
    EXPECT_EQ(immo.addErwerber(0), nullptr);
    CErwerber stranger;
    // A buyer that is not in the list is ignored, so the count stays at 100.
    immo.delErwerber(&stranger);
    EXPECT_EQ(immo.GetErwerberAnzahl(), 100);

    immo.delErwerber(immo.Erwerber[1]);
    // The count ends at the first hole: slot 0 is filled and slot 1 empty, which gives 1 although
    // 99 buyers are left. The others keep their index, as slot 2 shows.
    EXPECT_EQ(immo.GetErwerberAnzahl(), 1);
    EXPECT_EQ(immo.Erwerber[2]->IDOwner, 2u);
    const CErwerber* next = immo.addErwerber(0);
    EXPECT_EQ(next, immo.Erwerber[1]);
    // Index 100 lies one past the last slot and can still be read; it gives null.
    EXPECT_EQ(immo.Erwerber[100], nullptr);

    // Null stands for all buyers here, not for none.
    immo.delErwerber(nullptr);
    EXPECT_TRUE(immo.Erwerber.begin() == immo.Erwerber.end());
}

TEST(Immobilie, SumsAndListsCostItemsAcrossHoles) {
    CImmobilie immo;
    // Added first and deleted later, so that the hole lies before the items that are summed and
    // listed.
    CWerbungskosten* deleted = immo.addWerbkost(2010, "deleted", 999);
    immo.addWerbkost(2010, "<script>5%s<br>", 1250.404);
    immo.addWerbkost(2011, "later", 10);
    immo.addWerbkost(2010, "free", 0);
    immo.delWerbkost(deleted);
    // 1250.404 counts as 1250.40 and the free item adds nothing. Year 0 takes all years: 1250.40 +
    // 10 = 1260.40.
    EXPECT_EQ(immo.sumWerbkost(2010).Value(), 1250.40);
    EXPECT_EQ(immo.sumWerbkost(0).Value(), 1260.40);
    EXPECT_EQ(immo.sumWerbkost(2012).Value(), 0);

    output::Capture page;
    // Returns the number of items listed for the year. The free one counts although its amount is
    // 0; the deleted one and that of 2011 do not.
    EXPECT_EQ(immo.listWerbkost(2010), 2);
    // The script tag is escaped while the line break stays markup, and %s comes out unchanged, so
    // the text must not serve as a format string. The amount is shown in whole euros.
    EXPECT_THAT(page.Text(), StartsWith("\t<tr>\n\t\t<td width=420>\n\t\t\t&lt;script&gt;5%s<br>\n\t\t</td>\n"
                                        "\t\t<td width=150 align=\"right\">\n\t\t\t1.250,--\n\t\t</td>\n"
                                        "\t\t<td width=30 align=\"right\">\n\t\t\tEUR\n\t\t</td>\n\t</tr>\n"));
    EXPECT_THAT(page.Text(), Not(HasSubstr("later")));
}

TEST(TableRows, WritesTheFixedLayouts) {
    output::Capture page;
    // The last argument is the number of cells. Only 1 and 2 have a layout; 0 and 4 write nothing,
    // so the expected text starts with the third call.
    table_row("a", "b", "c", 0);
    table_row("a", "b", "c", 4);
    table_row("5%n", "b", "c", 1);
    table_row("<b>a", "b", "c", 2);
    line_row(0);
    EXPECT_EQ(page.Text(),
              "\t<tr>\n\t\t<td width=600 colspan=3 valign=\"top\">\n\t\t\t5%n\n\t\t</td>\n\t</tr>\n"
              "\t<tr>\n\t\t<td width=180 valign=\"top\">\n\t\t\t<b>a\n\t\t</td>\n"
              "\t\t<td width=420 valign=\"top\">\n\t\t\tb\n\t\t</td>\n\t</tr>\n"
              "\t<tr height=1>\n\t\t<td width=75&#x25;>\n\t\t</td>\n"
              "\t\t<td  colspan=2 width=25&#x25; align=\"right\">\n\t\t\t<hr noshade size=1>\n\t\t</td>\n\t</tr>\n");
}

TEST(Immobilie, NewLoansTakeNumberAndDatesFromTheProperty) {
    CImmobilie immo;
    immo.ID = 9;
    immo.Fertigstellung = CDatum(1, 8, 2003);
    immo.Bezug = CDatum(1, 9, 2004);
    // The braces evaluate the calls from left to right, so the array is in the order of the loan
    // numbers 1, 2 and 3.
    CDarlehen* loans[] = {immo.addDarlehen(), immo.addDarlehen(), immo.addDarlehen()};
    EXPECT_EQ(loans[2]->Nummer, 3);
    EXPECT_EQ(loans[2]->IDImmobilie, 9u);
    // A loan begins at Fertigstellung and ends 50 years after Bezug: 01.09.2004 becomes
    // 01.09.2054.
    EXPECT_EQ(loans[2]->GetBeginn().Text(), "01.08.2003");
    EXPECT_EQ(loans[2]->GetEnde().Text(), "01.09.2054");

    // Unlike the buyers, the loans close up when one is deleted. The pointer loans[0] must not be
    // used after this.
    immo.delDarlehen(loans[0]);
    EXPECT_THAT(immo.Darlehen, ElementsAre(Pointer(loans[1]), Pointer(loans[2])));
    // Null deletes all loans, as it does for buyers.
    immo.delDarlehen(nullptr);
    EXPECT_THAT(immo.Darlehen, IsEmpty());
}

TEST(Immobilie, ValueColumnsSumFlowsButNotStocks) {
    CImmobilie immo;
    EXPECT_EQ(immo.TabellenSpalten.size(), 34u);
    // Names are matched with their case: "Zinsen" is found below, "zinsen" is not.
    EXPECT_EQ(immo.GetITabellenSpalte("zinsen"), nullptr);
    // The number is the sum expected after setting 10 and then 20: 30 for a flow, 0 for a stock
    // such as Depotwert, where adding up yearly balances would mean nothing.
    for (auto [name, sum] : {std::pair{"Zinsen", 30}, {"Beiträge", 30}, {"Depotwert", 0}}) {
        CITabellenSpalte* spalte = immo.GetITabellenSpalte(name);
        spalte->SetWert(10);
        spalte->SetWert(20);
        EXPECT_EQ(spalte->Wert, 20);
        EXPECT_EQ(spalte->Summe, sum) << name;
        // Clearing resets the columns in place; spalte is still read afterwards and has to stay
        // valid.
        immo.ClearITabellenSpalten();
        EXPECT_EQ(spalte->Wert + spalte->Summe, 0);
    }
}

TEST(Immobilie, AStoredPropertyIsChangeableOnlyWithTheMarkOfItsNames) {
    CImmobilie immo;
    immo.Bezeichnung = "ä";
    // The mark is computed from signed bytes: ä is 228 in Latin-1, and 228 - 256 = -28.
    EXPECT_EQ(immo.GetChangeableSign(), "-28");
    immo.Bezeichnung = "A";
    immo.Einheit = "1";
    // "A" is 65 and "1" is 49; the second character counts twice, so 65 + 2 * 49 = 163.
    EXPECT_EQ(immo.GetChangeableSign(), "163");
    // Without an ID the property is not stored yet and can be changed without a mark.
    EXPECT_TRUE(immo.IsChangeable());

    immo.ID = 1;
    EXPECT_FALSE(immo.IsChangeable());
    immo.SetChangeableSign();
    immo.SetChangeableSignIfAllowed(true);
    EXPECT_TRUE(immo.IsChangeable());
    // Passing false takes the mark away again, so the stored property is locked once more.
    immo.SetChangeableSignIfAllowed(false);
    EXPECT_FALSE(immo.IsChangeable());
}

TEST(SetValue, SortsByCaptionInByteOrder) {
    CImmobilie immo;
    immo.SortSetValuesByName();
    ASSERT_EQ(immo.SetValues.size(), 95u);
    EXPECT_EQ(immo.SetValues[0].GetName(), "Anlage V Jahr");
    EXPECT_EQ(immo.SetValues[3].GetName(), "Bauzeitzinsen 1. Fälligkeit in %");
    EXPECT_EQ(immo.SetValues[91].GetName(), "Zuschuss aus KfW im Jahr");
    // In byte order all capitals come before small letters, so "einmalige" follows "Zuschuss"; a
    // sort by dictionary would mix them.
    EXPECT_EQ(immo.SetValues[92].GetName(), "einmalige Kosten steuerneutral");
    for (const CSetValue& value : immo.SetValues)
        EXPECT_EQ(value.GetType() == ' ', value.FieldName == "NKErhaltungsaufwand") << value.FieldName;
}

TEST(SetValue, ReadsItsColumnAndPrintsASafeInputField) {
    CImmobilie immo;
    immo.Baujahr = 1965;
    immo.Ort = "Köln";
    immo.KpGrund = 1234.5;
    // Looks an entry up by column name. A name without an entry gives one with an empty FieldName,
    // as Erhaltungsaufwand does although the table has such a column.
    const auto entry = [&](const char* name) { return immo.GetSetValueByFieldName(name); };
    EXPECT_EQ(entry("Plz").GetName(), "Plz");
    EXPECT_EQ(entry("Erhaltungsaufwand").FieldName, "");
    EXPECT_EQ(entry("Baujahr").GetIntString(&immo), "1965");
    EXPECT_EQ(entry("Ort").GetString(&immo), "Köln");
    EXPECT_EQ(entry("KpGrund").GetMoneyString(&immo), "1.234,50");
    // A date comes as year, month and day in one number: the default 01.05.2002 gives 20020501.
    EXPECT_EQ(entry("Kauf").GetDatumLong(&immo), 20020501);
    // A getter that does not fit the type of the column gives an empty text, not a converted
    // number.
    EXPECT_EQ(entry("Baujahr").GetString(&immo), "");

    output::Capture page;
    entry("KpGrund").PrintInputfield("feld", "a", "1000");
    // This entry has the blank type and prints no field, so no input named b appears in the
    // output.
    entry("NKErhaltungsaufwand").PrintInputfield("feld", "b", "1");
    // The quotes have to be escaped, or the value would end early and the rest would become an
    // attribute of the field.
    entry("Ort").PrintInputfield("feld", "c", "\" onclick=\"x");
    EXPECT_EQ(page.Text(), R"(<input class="feld" type="TEXT" name="a" value="1.000,00">)"
                           R"(<input class="feld" type="TEXT" name="c" value="&quot; onclick=&quot;x">)");
}

TEST_F(ImmobilieRecord, HasOnePictureForEachPageType) {
    CImmoBild bild;
    // Property 0 and, in the next call, picture 0 are refused with 0 and leave no row.
    EXPECT_EQ(bild.Add(0, 0, 12), 0u);
    EXPECT_EQ(bild.Add(7, 0, 0), 0u);
    const unsigned cover = bild.Add(7, 0, 12);
    EXPECT_NE(bild.Add(7, 4, 12), cover);
    EXPECT_EQ(bild.Add(7, 0, 12), cover);
    // Property and type identify the row: the same pair with another picture keeps its ID, and
    // picture 15 replaces 12.
    EXPECT_EQ(bild.Add(7, 0, 15), cover);
    EXPECT_THAT(SqlRows("SELECT IDImmobilie, Type, IDXPic FROM immobild ORDER BY ID"), ElementsAre("7|0|15", "7|4|12"));
    EXPECT_EQ(bild.Get(7, 4), 12u);
    EXPECT_EQ(bild.Get(8, 4), 0u);
}

TEST_F(ImmobilieRecord, AskingForAnEquityNoteCreatesItOnce) {
    // Without a buyer's key nothing is created and 0 comes back.
    EXPECT_EQ(CImmoErwerberText().GetByIDs(5, 0), 0u);
    const unsigned id = CImmoErwerberText().GetByIDs(5, 9);
    EXPECT_EQ(CImmoErwerberText().GetByIDs(5, 9), id);
    EXPECT_THAT(SqlRows("SELECT IDImmobilie, IDAdr FROM immoerwerbertext"), ElementsAre("5|9"));

    Sql("ALTER TABLE immoerwerbertext RENAME COLUMN ID TO Nummer");  // Fails reads, but no insert.
    ExpectSqlErrors();
    // An insert would succeed here, so the single row left shows that a failed read is not
    // mistaken for a note that does not exist yet.
    EXPECT_EQ(CImmoErwerberText().GetByIDs(5, 9), 0u);
    EXPECT_EQ(CountRows("immoerwerbertext"), 1);
}

}  // namespace
