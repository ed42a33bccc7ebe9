/// The C interface of libkdEstavio.
///
/// Texts are Windows-1252, and a null text counts as the empty one. No exception leaves a function. What a function
/// prints goes to standard output and is flushed before it returns. Call from one thread at a time.
///
/// PHP's FFI reads this file once the C++ brackets and the other preprocessor lines are dropped:
///
///     FFI::cdef(preg_replace('/^#ifdef __cplusplus(?s:.*?)^#endif|^#.*$/m', '', $header), 'libkdEstavio.so')
#ifndef ESTAVIO_API_ESTAVIO_H
#define ESTAVIO_API_ESTAVIO_H

#ifdef __cplusplus
extern "C" {
#endif

// ---------------------------------------------------------------------------------------------------------------------
// Connection
//
// Connect, call `TablesExists` once, work, and close. After an upgrade, run `CheckEstavioTablesAndWait` once while
// nobody works.
// ---------------------------------------------------------------------------------------------------------------------

/// Connects to the server on port 3306 and opens the database, "kandora" for the empty name, creating it when it is
/// missing. What is open already stays as it is, but a connection that the server no longer answers is replaced.
/// 1 on success; after 0 the call can be repeated.
int ConnectToKandoraDatabase(const char* Host, const char* User, const char* Password, const char* Unused,
                             const char* Database);

/// Closes the connection and deletes the database objects, adopted ones too. Always 1.
int CloseKandoraDatabaseConnection(void);

/// Forgets the connection and the database objects without closing or deleting anything.
void InitGlobalValues(void);

/// Two names for one check: it creates the 17 main tables, or adds the columns and indexes they lack and widens a
/// column that a table made before holds narrower. All other tables are created when they are first used. It never
/// waits for others: a table that another connection is using (a colleague's open transaction that has read it) is
/// left as it is, with one line on standard error, and the next check alters it. So it may run after every connect,
/// and the readers of a table never wait for it.
void TablesExists(void);
void CheckEstavioTables(void);

/// The same check, but it waits for those using a table that it must alter, as long as the server's
/// `lock_wait_timeout` allows; meanwhile every statement on that table waits too. For an installation or an upgrade,
/// once, while nobody works.
void CheckEstavioTablesAndWait(void);

/// Draws the next calculation number, such as "151/24" for the first one in 2024. No two callers get the same number,
/// and the count runs on through the years. Empty on failure.
/// The text lives until the next call of a function whose name ends in "_c".
const char* GetNewBerechnungsnummer_c(void);

/// Logs that an agent looked at a stored property. Returns the entry's ID, 0 on failure.
int SaveZugriff(const char* VermittlerVorname, const char* VermittlerName, const char* IPAdresse,
                unsigned VermittlerNummer, unsigned IDImmobilie, unsigned IDAdr);

// ---------------------------------------------------------------------------------------------------------------------
// A property in memory
//
// Nothing here touches the database, and nothing is calculated before a page is printed.
//
// Objects are named by handles: positive numbers that are never used twice. Deleting an object ends the handles of its
// children too. A handle that has ended, is of the wrong kind or belongs to another parent counts as 0, and for
// handle 0 a function does nothing and returns 0. Otherwise it returns 1, or the handle of what it added.
//
// The names of values are case-sensitive. An unknown name changes nothing and still gives 1. Amounts are euros, or
// percent where the name says so, and are not rounded. Integers are cut toward zero; switches are 0 or 1. A number that
// is not finite counts as 0.
// ---------------------------------------------------------------------------------------------------------------------

int CreateProperty(void);
int DeleteProperty(int Property);

/// Sets a number. immobilie_columns.h and immobilie_settings.h in estavio/property say what each one means.
///
/// Amounts: Wohnflaeche, Grundflaeche, FlaecheSelbstgenutzt, Instandhaltung, Verwaltung, VerwaltungSE, VerwaltungSO,
///   KpGrund, KpNeubau, KpAltbau, KpAussenanlagen, KpNeubauGewerbe, KpGarage, Kueche, KuecheProzent, KpStellplatz,
///   MietgarantieMonate, BauzeitzinsenProzent, Sanierung, DenkmalzuschussProQm, Denkmal, NotarProzent, MaklerProzent,
///   GwStPrz, ZusatzKosten, ZusatzKostenMtl, MindesteigenkapitalProzent, BauzeitzinsenProzent1, BauzeitzinsenProzent2,
///   BauzeitzinsenProzent3, BzAnteil1, BzAnteil2, BzAnteil3, BzAnteil4, BzAnteil5, BzAnteil6, BzAnteil7,
///   BauzeitzinsenBetrag, IndexKosten, IndexObjektwert, IF_Augabeaufschlag, IF_EinmaligeEinzahlung,
///   IF_MonatlicheEinzahlungen, NKErhaltungsaufwand, WDZuschuss (cut to whole euros), FoerdermittelerstattungProQm,
///   BarwertAb.
/// Integers: KuecheKP, Denkmalzuschuss, ZusatzKostenMtlJahr, Baujahr, JahrBauantrag, MietgarantieJahr, Mietpoolhinweis,
///   ZinsUndTilgung, NutzenUndLasten, AnzahlGarage, AnzahlStellplatz, BauzeitzinsenFinanzieren, BauzeitzinsenArt,
///   GrunderwerbsteuerAuf, KuecheAfAabMonat, KuecheAfAabJahr, KuecheAfAJahre, InvZulG3, InvZulG3a, IDXPic,
///   IndexKostenAbJahr, Betriebsvermoegen, Foerdergebiet, GwStBerlin, FolgejahrVon, FolgejahrBis, TabellenVon,
///   TabellenBis, KPzusammenfassen, IF_Automatik, IF_MtlEinzAbMonat, IF_MtlEinzAbJahr, IF_AbzglEigenkapital,
///   IF_GesonderteEinzahlungen, IF_UeberschuesseEinzahlen, IF_UnterdeckungAusgleichen, IF_Verwendung, IF_Ende,
///   IF_Endjahr, bFoerdermittelerstattung. TabellenVon and TabellenBis, the years of the forecast, count as the
///   purchase year and the year 15 after it while they are unset or not in the 50 years from the purchase year.
/// Parts of dates: KaufTag, KaufMonat, KaufJahr, NotarTag, NotarMonat, NotarJahr, Fertigstellungtag (with a small t),
///   FertigstellungMonat, FertigstellungJahr, BezugTag, BezugMonat, BezugJahr. A day from 1 to 31, a month from 1 to
///   12 and a year from 1700 to 2900 are taken; any other number is refused: the result is 0 and the date keeps its
///   value. The parts may come in any order, so the date is settled only when a page is printed: a day that its
///   month lacks then counts as the month's last day (31 with February 2024 is 29.02.2024), and a date that still
///   lacks a part, such as a day set on an empty Notar, counts as empty. The settled date is the one kept.
/// Switches of the report: noLine, InstandhaltungskostenAbsetzen, WerterhaltInflationsbedingt, OhneErtragsrechnung,
///   RenditeInDenkmal, TilgungsanteilDrucken, AufwandNachTilgungInKurzbetrachtung, and Grafik<chart>Drucken for the
///   charts Gewinnentwicklung, ZinsenTilgung, SteuerlicherVergleich, Mietentwicklung, Gesamtaufwand, Restschuld.
/// Pension plan: RAPLvBeitragMtl, RAPRenteZinssatz, RAPRenteAusgabeaufschlag, RAPLiqZinssatz, RAPLiqAusgabeaufschlag,
///   DivadiDrucken, DivadiBedingungenDrucken.
int SetPropertyData(int Property, const char* Name, double Value);

/// Sets a text, of any length, or a date.
///
/// Texts: BezGarageSingular, BezGaragePlural, BezStellplatzSingular, BezStellplatzPlural, MietgarantieText,
///   Finanzierungsvorschlag, Finanzierung, BankgebBez, KuecheBezeichnung, Vermittler, Bezeichnung, Einheit, Zusatztext,
///   ZusatzKostenText, ZusatzKostenMtlText, Zusatzhinweis, Kaufvertragsdaten, Strasse, TextVerwaltung,
///   TextVerwaltungSO, Plz, Ort, IF_Bezeichnung, BerechnungsNummer, Text_Wertsteigerung, Maklerbezeichnung,
///   TextKostenzuschuss, SanierungsBezeichnung, RAPLvBezeichnung, RAPHinweise, RAPLiqName, Grafik<chart>Titel,
///   Grafik<chart>Text.
/// Dates, as DD.MM.YYYY (D.M.YYYY too) or empty: Notar, Kauf, Fertigstellung, Bezug, BzFaelligkeit1 to
///   BzFaelligkeit7. A date that is no real day of the years 1700 to 2900, or has anything before or after it, is
///   refused: the result is 0 and the date keeps its value. A new property is bought today until Kauf is set, and
///   Kauf is never emptied: the empty text is refused like a wrong date. Completion and moving in that are empty,
///   not given or before the purchase count as the purchase; only a completion before the purchase that is given
///   still sets the depreciation rate. A new property has both on 01.05.2002, which counts as not given. The
///   transfer tax is that of the day of Notar, the contract, where it is given, else of Kauf.
int SetPropertySData(int Property, const char* Name, const char* Value);

/// Switches the savings account of the partner concept on or off.
void XRQInvestmentfondsmodell(int Property, int On);

// Loans

/// Adds a loan; the first is the main loan. It takes its start and end from the property's dates as they are when a
/// page is printed, so the dates may be set before or after it; no loan starts before the purchase.
/// Its rate after the fixed period is the setting "ESTAVIO Default Zins nach Festschreibung", 4.5 % unless changed,
/// until ZinsNfProzent is set.
int AddLoan(int Property);
int DeleteLoan(int Property, int Loan);

/// Amounts: Brutto, NominalProzent, ZinsNfProzent (after the fixed rate), EffektivProzent, TilgungProzent,
///   DisagioProzent and BearbeitungProzent (both ignored above 20), Beitrag, BeitragIndex, BeitragNeu, BeitragNeuIndex,
///   Ablaufleistung, Tilgungsbetrag. EffektivProzent holds for the terms it is set with: a new NominalProzent,
///   DisagioProzent, BearbeitungProzent or Festschreibung drops it, and the effective rate is computed from the terms.
///   A linear loan repays Tilgungsbetrag at each interval; while that is 0, TilgungProzent of Brutto a year, spread
///   over the intervals and rounded to the cent.
/// Integers: Tilgungsart (0 annuity, 1 at maturity, 2 linear, 3 building savings), Festschreibung (years),
///   Tilgungsverrechnung (the linear loan's interval: 0 monthly, 1 quarterly, 2 half-yearly, 3 yearly; any other
///   number counts as monthly),
///   BeitragNeuAbMonat, BeitragNeuAbJahr, AblaufMonat, AblaufJahr. These four are 0 for none, or a month from 1 to 12
///   and a year from 1700 to 2900; any other number is refused with 0, and the value stays.
int SetLoanData(int Loan, const char* Name, double Value);

/// The only name is LVText: what repays a loan at maturity.
int SetLoanSData(int Loan, const char* Name, const char* Value);

// Buyers

/// Adds a buyer; 0 when there are 100. Buyers behind a deleted one are not listed until a new one fills the gap.
int AddCustomer(int Property);
int DeleteCustomer(int Property, int Customer);

/// Amounts: Anteil (percent), Steuerprogression (a flat tax rate instead of the tariff), Kinder.
/// Integers: Familienstand (0 married, 1 single, 2 divorced, 3 widowed), EigenheimzulageFaehig, GeburtsTag,
///   GeburtsMonat, GeburtsJahr. The parts of the date of birth are taken, refused and settled as those of the
///   property's dates (SetPropertyData).
int SetCustomerData(int Customer, const char* Name, double Value);

/// Anrede, Titel, Vorname, Name, Strasse, Plz, Ort.
int SetCustomerSData(int Customer, const char* Name, const char* Value);

/// Sets the taxable income from a year on, growing by `IndexProzent` a year. `SteuerTabelle` is 0 for the basic table,
/// 1 for splitting and 2 for splitting with half the church tax. A year that is given again keeps its handle.
int AddIncome(int Customer, int Jahr, double Einkommen, int Kirchensteuersatz, int SteuerTabelle, double IndexProzent);

/// Unlike all others, this function returns 1024 for customer 0.
int DeleteIncome(int Customer, int Income);

// Costs, rents and table columns

/// Adds a deductible expense of one year; 0 when there are 100.
int AddCost(int Property, int Jahr, const char* Bezeichnung, double Betrag);
int DeleteCost(int Property, int Cost);

/// Sets the monthly rents from a year on, and the monthly values of own use, each growing by its index a year.
/// The years may come in any order. Gives 1, not a handle.
int AddRentYear(int Property, int Jahr, double Objekt, double ProGarage, double ProStellplatz, double IndexProzent,
                double ObjektSelbst, double ProGarageSelbst, double ProStellplatzSelbst, double IndexProzentSelbst,
                int MietgarantieJahre);

/// Adds a column to the page `Tabellen`; estavio/property/spalten.cpp lists the names. Gives 1, not a handle, also when
/// there are 100 and nothing is added.
int AddTableColumn(int Property, const char* Name);
int DeleteAllTableColumns(int Property);

// ---------------------------------------------------------------------------------------------------------------------
// HTML pages
//
// Each function prints one page of a property and returns 1; 0 when a read, the page or a chart failed. The pages
// of one property are numbered on, and each after the first begins with a page break. Charts are written to a new
// folder below the temporary one, `$TMPDIR/kandora-<uid>/`, which the page names and the caller removes when it is
// done with it.
// ---------------------------------------------------------------------------------------------------------------------

/// The cover.
int Deckblatt(int Property);
/// The short view: price, financing and monthly outlay.
int Kurzbetrachtung(int Property);
/// The assumptions of the calculation.
int Berechnungsgrundlagen(int Property);
/// The costs of the purchase and the loans that they need.
int KostenUndDarlehensbedarf(int Property);
/// The bases of depreciation that the calculation writes off; nothing where it writes none off, as for most
/// owner-occupiers.
int Bemessungsgrundlage(int Property);
/// Tax and outlay of one calendar year.
int SteuerlicheBetrachtung(int Property, int Jahr);
/// The years of the forecast with the columns from `AddTableColumn`.
int Tabellen(int Property);
/// The total table.
int GesamtTabelle(int Property);
/// The forecast table.
int Prognoseberechnung(int Property);
/// The growth of assets and the present-value analysis.
int Ergebnis(int Property);
/// The years of the fund savings plan.
int Investmentfondsverlauf(int Property);
/// The charts that are switched on.
int Grafiken(int Property);
/// The shares of tenant, tax office and buyer, as a pie chart.
int WerZahltWas(int Property);
/// Notes and disclaimer.
int Hinweise(int Property);
/// The pages of the pension plan. They end with the plan, whose end only C++ callers can set
/// (`CImmobilie::RAPEnde`); without one these three print nothing and return 0.
int RAP(int Property);
/// All pages of the partner concept. With `Drucken` the browser prints them when they are loaded.
int XRQ(int Property, int MitPrognose, int Drucken);
/// The forecast table of the partner concept.
int XRQTabelle(int Property);
/// Prints nothing: only the PDF report has the tax form.
int AnlageV(int Property);

/// These write the page of the same name to a file, which is created or replaced whole. 0 when that failed; a file
/// that could not be written whole, as on a full disk, stays as it was.
int PrintDeckblatt(int Property, const char* Path);
int PrintKostenUndDarlehensbedarf(int Property, const char* Path);
int PrintBemessungsgrundlage(int Property, const char* Path);
int PrintSteuerlicheBetrachtung(int Property, const char* Path, int Jahr);
int PrintTabellen(int Property, const char* Path);
int PrintHinweise(int Property, const char* Path);
/// Without the pension plan's end it writes no file and returns 0, as `RAP` does.
int PrintRAP(int Property, const char* Path);
/// The same, with the words "In work" before the page.
int PrintBerechnungsgrundlagen(int Property, const char* Path);
/// Writes only the words "In work".
int PrintErgebnis(int Property, const char* Path);

/// Sends all that the library prints to a file until `CloseOutpuFile`, which writes it. Returns a handle, or 0 when the
/// file cannot be created or replaced. The process's own standard output is not touched.
int OpenOutpuFile(const char* Path);

/// Writes the file whole, or leaves it as it was and returns 0; otherwise 1, also for handle 0.
int CloseOutpuFile(int File);

/// A handle of the list of anchors of the pages printed so far, for `ResolveNavigationlist` in estavio_cxx.h.
int Navigationlist(int Property);

// ---------------------------------------------------------------------------------------------------------------------
// PDF output
// ---------------------------------------------------------------------------------------------------------------------

/// Writes the report to "Berechnung.pdf" in the temporary folder, `$TMPDIR/kandora-<uid>/`, and lets the host open it:
/// cover, bases, short view, costs, depreciation bases, four tax years, total table, tax form and disclaimer.
/// 0 when writing failed, also when that folder belongs to someone else, is open to others or cannot be made; then
/// nothing is written, and one line on standard error says why. `TMPDIR` is read at every call.
int EstavioPDF(int Property);

/// Writes the repayment plan of the first loan to `Path` + ".pdf", in the temporary folder unless the path names
/// another. 0 when writing failed or the temporary folder cannot be used (as for `EstavioPDF`), and 0 for a null or
/// empty path. Without a loan nothing is written, and the result is 1.
int Tilgungsplan(int Property, const char* Path);

// ---------------------------------------------------------------------------------------------------------------------
// Web portal
//
// These need the open connection. When a read fails, those that print HTML print one paragraph that says so, with no
// form, select or field, and those that return it return the empty text. Every stored or posted value is escaped
// where it enters the HTML. They check no login and no rights: the front end must authorise its callers, and must not
// take `IDUser` from the hidden form field. The one check they make is that of an address's owner: `AddressEditWindow`
// and `SaveAddress` act on a stored address only for the user whose `IDOwner` it has, or when it has none yet.
// ---------------------------------------------------------------------------------------------------------------------

// Addresses and agents

/// A select "IDAdresse" of the first 30 addresses whose search term begins with `Suchbegriff`, taken literally.
/// The text lives until the next call of a function whose name ends in "_c".
const char* ListAddressSearch_c(unsigned IDAdresse, const char* Suchbegriff);

/// Prints the form that edits an address, or an empty one when `Neu` is not 0. It posts to "NextPage.php". For an
/// address of another owner it prints the paragraph of a failed read.
void AddressEditWindow(long IDUser, long IDAdresse, long IDImmobilie, int Neu, const char* NextPage);

/// Stores the fields of that form, as a new address when `IDAdresse` is 0, and notes it in the contact log.
/// "Herr", "Herrn" and "Frau" make a private address with a person, and a changed name adds a second person; any other
/// salutation makes a company. `Geburtsdatum` is DD.MM.YYYY or empty. Returns the address's ID. For an unknown address,
/// a birth date that is no real day, and on failure the result is 0 and nothing is written, and so for an address of
/// another owner; one without an owner becomes `IDUser`'s. Of users who save one at once, the first gets it, and the
/// others wait for that one and get 0.
int SaveAddress(long IDUser, long IDAdresse, const char* Anrede, const char* Titel, const char* Vorname,
                const char* Name, const char* Strasse, const char* Plz, const char* Ort, const char* Geburtsdatum);

/// A card of the address. `Ansicht` 0 shows the letter head, 1 telephone, e-mail and web address, 2 the note.
/// The text lives until the next call of a function whose name ends in "_c".
const char* AddressWindow_c(long IDAdresse, int Ansicht);

/// Imports an address, or finds the one with the same name, street and postal code, and notes it in the contact log.
/// `IDVermittler` 0 leaves its agent as it is. Returns the address's ID, 0 on failure.
int AddAdresse(const char* Anrede, const char* Titel, const char* Vorname, const char* Name, const char* Strasse,
               const char* Plz, const char* Ort, unsigned IDVermittler);

/// The ID of the agent with this name, who is stored when new. 0 on failure.
int AddVermittler(const char* Vorname, const char* Name);

// Offers, units and reservations. An offer is the designation that the units of one building share. A select
// preselects the entry it is given; with 0 or the empty text, an entry that asks for a choice comes first.

/// Prints a select "Angebot". Unless `Alle` is set, it has only the offers with a unit below 150 square metres.
void AngebotsListeDrucken(const char* Angebot, int Alle);

/// Prints a select "IDImmobilie" of all units.
void ObjektListe(unsigned IDImmobilie);

/// Prints a select "IDImmobilie" of the units of one offer, each with the end of its latest active reservation.
void ObjektListeDrucken(const char* Angebot, unsigned IDImmobilie);

/// The number of the unit's reservations that end today or later; -1 when they could not be counted, which is not
/// "free": the front end must then reserve nothing.
int GetAnzahlReservierungen(unsigned IDImmobilie);

/// Reserves a unit for an address and returns the reservation's number. It lasts for the days of the system's setting,
/// 8 by default. An address that has reserved the unit before gets the old number, and the old end stays, even a past
/// one. 0 for address 0 and on failure.
int ReservierungVornehmen(unsigned IDImmobilie, unsigned IDVermittler, unsigned IDAdr);

/// Deletes a reservation and returns for how many addresses it was made.
int ReservierungAufheben(unsigned IDReservierung);

/// Writes one line for each unit, without a header, ended by CR LF and with ";" between these fields: ID, offer, unit,
/// additional text, street, rooms, living area, whole price, garage, parking space, end of the active reservation
/// (yyyymmdd, or 0), and maximum loan (106.41 % of the price without garage and parking space, in whole thousands).
/// 1 on success.
int WritePropertyList(const char* Pfad);

/// The unit's whole price less its minimum equity share, rounded to thousands of euros; 0 for an unknown unit.
int GetMaximalesDarlehen(unsigned IDImmobilie, unsigned Unbenutzt);

// Model loan conditions. Rates and payout are in percent, the term is in years.

/// Prints a select "IDDarlehenskondition" of all conditions by term, with `ID` preselected.
void ListeDarlehenskonditionen(unsigned ID);

/// Prints PHP assignments to $DisagioProzent, $NominalProzent, $EffektivProzent and $Festschreibung, one to a line.
/// Prints nothing for ID 0 and for an unknown condition, and the single line `$DarlehenskonditionFehler = 1;` when the
/// condition could not be read: the front end must then stop, not keep the values it had.
void GetDarlehenskondition(unsigned ID);

/// Stores a condition, a new one when `ID` is 0. Returns its ID; 0 on failure, for an unknown `ID`, and for a condition
/// that no bank offers: a rate outside 0 to 100, a payout outside 0 to 100, a term outside 1 to 50 years. Nothing is
/// stored then.
int SaveDarlehenskondition(unsigned ID, double NominalZinssatz, double EffektivZinssatz, double Auszahlung,
                           int Laufzeit, const char* Kreditinstitut);

/// Prints an empty HTML page, which shows that the library is loaded and its output arrives. Needs no connection.
void Test(void);

#ifdef __cplusplus
}
#endif

#endif
