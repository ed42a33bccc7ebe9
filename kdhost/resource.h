#pragma once

/// The numbers by which the trade dialogs and the host's templates know each other. Element rights are stored under
/// them, so they must not change.
namespace res {

enum Bitmap { MonitorUp = 119, MonitorDown = 120, MonitorFocus = 121, MonitorDisabled = 122 };

/// `CArtikellisteDruckenDlg`
namespace drucken {
enum : int { Dialog = 298, Titel = 1749, Untertitel = 1588, Datum = 194, Hersteller = 163, Drucken = 228 };
}

/// `CArtikelEditDlg`
namespace artikel {
enum : int {
    Dialog = 299,
    Referenz = 245,
    Bezeichnung = 149,
    Text = 1729,
    HerstellerName = 1319,
    Hersteller = 1232,
    MengeText = 1770,
    Menge = 217,
    MengeSpin = 266,
    Einheit = 165,
    SeriennummerText = 1777,
    Seriennummer = 257,
    Erloeskonto = 1899,
    Service = 1648,
    EkFremdText = 1765,
    EkFremd = 1252,
    EinstandspreisText = 1764,
    Einstandspreis = 186,
    Einzelpreis = 237,
    Marge = 1493,
    EvPreis = 191,
    MargeEv = 1494,
    Eigenschaften = 206,
    Auswahl = 205,
    Eigenschaft = 184,
    NeueAuswahl = 231,
    AuswahlLoeschen = 178,
};

/// The features count from 1; those from `ErsterZusatz` on have a field for an addition.
inline constexpr int Merkmale = 6;
inline constexpr int ErsterZusatz = 3;
constexpr int Merkmal(int n) {
    return 165 + n;
}
constexpr int MerkmalText(int n) {
    return 221 + n;
}
constexpr int MerkmalZusatz(int n) {
    return 215 + n;
}
}  // namespace artikel

/// `CArtikelListeDlg`
namespace artikelliste {
enum : int {
    Dialog = 301,
    Hinweis = 1321,
    SucheText = 1774,
    Suche = 255,
    Liste = 204,
    Neu = 231,
    Bearbeiten = 183,
    Kopie = 200,
    Loeschen = 178,
    Uebernehmen = 1779,
    Drucken = 228,
};
}

/// `CBestellungEditDlg`
namespace bestellung {
enum : int { Dialog = 309, Eingabe = 147 };
}

/// `CHerstellerEditDlg`
namespace hersteller {
enum : int {
    Dialog = 340,
    Name = 1319,
    HKurz = 1411,
    Waehrung = 1835,
    Faktor = 1274,
    Adresse = 151,
    AdresseWaehlen = 216
};
}

}  // namespace res
