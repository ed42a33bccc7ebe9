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
// Web portal
//
// These need the open connection. Every stored or posted value is escaped where it enters the HTML. They check no
// login and no rights: the front end must authorise its callers, and must not take `IDUser` from the hidden form field.
// ---------------------------------------------------------------------------------------------------------------------

// Addresses and agents

/// A select "IDAdresse" of the first 30 addresses whose search term begins with `Suchbegriff`, taken literally.
/// The text lives until the next call of a function whose name ends in "_c".
const char* ListAddressSearch_c(unsigned IDAdresse, const char* Suchbegriff);

/// Prints the form that edits an address, or an empty one when `Neu` is not 0. It posts to "NextPage.php".
void AddressEditWindow(long IDUser, long IDAdresse, long IDImmobilie, int Neu, const char* NextPage);

/// Stores the fields of that form, as a new address when `IDAdresse` is 0, and notes it in the contact log.
/// "Herr", "Herrn" and "Frau" make a private address with a person, and a changed name adds a second person; any other
/// salutation makes a company. `Geburtsdatum` is DD.MM.YYYY. Returns the address's ID. For an unknown address and on
/// failure the result is 0 and nothing is written.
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

/// The number of the unit's reservations that end today or later.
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
/// Prints nothing for an unknown condition.
void GetDarlehenskondition(unsigned ID);

/// Stores a condition, a new one when `ID` is 0. Returns its ID; 0 on failure and for an unknown `ID`.
int SaveDarlehenskondition(unsigned ID, double NominalZinssatz, double EffektivZinssatz, double Auszahlung,
                           int Laufzeit, const char* Kreditinstitut);

/// Prints an empty HTML page, which shows that the library is loaded and its output arrives. Needs no connection.
void Test(void);

#ifdef __cplusplus
}
#endif

#endif
