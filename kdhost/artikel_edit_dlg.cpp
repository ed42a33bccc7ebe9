/*
 * Edits an article, an order position or a piece of stock in one dialog, with `m_nTyp` deciding
 * which of its three records is meant. `Satz` makes that choice for nearly all other methods, so
 * the type must be set before the dialog opens. `DoDataExchange` attaches the controls, and
 * `OnInitDialog` binds them to the record, after which committed fields write into it and
 * `UpdateElements` works out the dependent captions, margins and lists again. The reference gets
 * special care: `acceptedReferenz_` holds the last valid one, and a new one is checked on leaving
 * the field and, where needed, again on OK.
 */
#include "kdhost/artikel_edit_dlg.h"

#include "kdhost/hersteller_edit_dlg.h"

namespace id = res::artikel;

namespace {

/// By `Typ`, from `TypArtikel`.
constexpr const char* titles[] = {
    "Artikel bearbeiten",
    "Auftragsposition bearbeiten",
    "Lieferscheinposition bearbeiten",
    "Rechnungsposition bearbeiten",
    "Bestellungsposition bearbeiten",
    "Wareneingangsposition bearbeiten",
    "Auswahlposition bearbeiten",
    "Kollektionsposition bearbeiten",
    "Gutschriftposition bearbeiten",
    "Warenbestandsposition bearbeiten",
    "Warenumbauposition bearbeiten",
};

// Pointers to members let one loop bind all the features; the entry at index 0 belongs to
// `Merkmal1`.
constexpr struct {
    std::string Artikeldaten::*wert;
    std::string Artikeldaten::*zusatz;
} merkmalMembers[id::Merkmale] = {
    {&Artikeldaten::Merkmal1, &Artikeldaten::Merkmal1Zusatz}, {&Artikeldaten::Merkmal2, &Artikeldaten::Merkmal2Zusatz},
    {&Artikeldaten::Merkmal3, &Artikeldaten::Merkmal3Zusatz}, {&Artikeldaten::Merkmal4, &Artikeldaten::Merkmal4Zusatz},
    {&Artikeldaten::Merkmal5, &Artikeldaten::Merkmal5Zusatz}, {&Artikeldaten::Merkmal6, &Artikeldaten::Merkmal6Zusatz},
};

constexpr int groessteMenge = 10000;
/// The decimals that a currency factor is stored with.
constexpr int faktorStellen = 8;

/// A currency factor as the manufacturer dialog shows it: with every decimal that it has, and two at least.
std::string FaktorText(const CMoney& faktor) {
    // The text with two decimals is read back and compared. A factor of 1.5 survives that and
    // keeps the short form; 1.95583 loses digits, so it is shown with up to eight decimals.
    const std::string cents = faktor.Text(2);
    return CMoney(cents) == faktor ? cents : faktor.ShortText(faktorStellen);
}

}  // namespace

CArtikelEditDlg::CArtikelEditDlg(QWidget* parent) : CDialogWithFields(id::Dialog, parent) {}

// Returns a pointer to a member of the dialog, which the caller must not delete, or null when the
// type is neither article, order position nor piece. Callers have to test for null.
COldArtikel* CArtikelEditDlg::Satz() {
    if (m_nTyp == TypArtikel) return &Artikel;
    if (m_nTyp == TypAuftrag) return &AuftragsPos;
    return IsWare() ? &Ware : nullptr;
}

// Differs from `GetRecordID` for positions: the property lists need the ID of the article behind a
// position, not that of the position.
unsigned CArtikelEditDlg::GetArtikelID() {
    if (m_nTyp == TypArtikel) return Artikel.ID;
    if (m_nTyp == TypAuftrag) return AuftragsPos.GetIDArtikel();
    return IsWare() ? Ware.GetIDArtikel() : 0;
}

unsigned CArtikelEditDlg::GetRecordID() {
    return Satz() ? Satz()->ID : 0;
}

// Fills a position from an article; a null pointer is ignored, and so is the call when the dialog
// edits an article itself.
void CArtikelEditDlg::SetArtikel(const COldArtikel* artikel) {
    if (artikel && Satz() && m_nTyp != TypArtikel) *Satz() = artikel;
}

// The order must be set before the insert, so that the new row is written with it. Returns 0
// without inserting when the dialog edits an article or has no record.
unsigned CArtikelEditDlg::InsertUnter(unsigned idParent) {
    if (m_nTyp == TypAuftrag) AuftragsPos.IDAuftrag = idParent;
    return Satz() && m_nTyp != TypArtikel ? Satz()->Insert() : 0;
}

void CArtikelEditDlg::DoDataExchange() {
    const std::pair<int, QWidget*> controls[] = {
        {id::Referenz, &referenz_},
        {id::Bezeichnung, &bezeichnung_},
        {id::Text, &text_},
        {id::Erloeskonto, &erloeskonto_},
        {id::HerstellerName, &herstellerName_},
        {id::Hersteller, &hersteller_},
        {id::MengeText, &mengeText_},
        {id::Menge, &menge_},
        {id::MengeSpin, &mengeSpin_},
        {id::SeriennummerText, &seriennummerText_},
        {id::Seriennummer, &seriennummer_},
        {id::Einheit, &einheit_},
        {id::Service, &service_},
        {id::EkFremdText, &ekFremdText_},
        {id::EkFremd, &ekFremd_},
        {id::EinstandspreisText, &einstandspreisText_},
        {id::Einstandspreis, &einstandspreis_},
        {id::Einzelpreis, &einzelpreis_},
        {id::Marge, &marge_},
        {id::EvPreis, &evPreis_},
        {id::MargeEv, &margeEv_},
        {id::Eigenschaften, &eigenschaften_},
        {id::Auswahl, &auswahl_},
        {id::Eigenschaft, &eigenschaft_},
        {id::NeueAuswahl, &neueAuswahl_},
        {id::AuswahlLoeschen, &auswahlLoeschen_},
    };
    for (const auto& [number, control] : controls) Attach(number, *control);
    for (int n = 1; n <= id::Merkmale; ++n) {
        Attach(id::MerkmalText(n), merkmale_[n - 1].text);
        Attach(id::Merkmal(n), merkmale_[n - 1].wert);
        // The extras start at the same number as in the template, which places no control for the
        // features before it. Array indices are one lower than the feature numbers.
        if (n >= id::ErsterZusatz) Attach(id::MerkmalZusatz(n), merkmale_[n - 1].zusatz);
    }
    ConnectHandlers();
}

void CArtikelEditDlg::ConnectHandlers() {
    referenz_.onCommitted = [this] { return OnKillfocusReferenz(); };
    ekFremd_.onCommitted = [this] {
        OnKillfocusEkFremd();
        return true;
    };
    // The three prices feed the margins, so a change to one of them needs no more than a refresh.
    einstandspreis_.onCommitted = einzelpreis_.onCommitted = evPreis_.onCommitted = [this] {
        UpdateElements();
        return true;
    };
    hersteller_.onClicked = [this] { OnHersteller(); };

    eigenschaft_.onCommitted = [this] { return OnKillfocusEigenschaft(); };
    eigenschaften_.onDblclk = [this](int row, int) { OnDblclkListEigenschaften(row); };
    auswahl_.onDblclk = [this](int row, int) { OnDblclkListAuswahl(row); };
    auswahl_.onItemchanged = [this] { OnItemchangedListAuswahl(); };
    neueAuswahl_.onClicked = [this] { OnNeueAuswahl(); };
    auswahlLoeschen_.onClicked = [this] { OnAuswahlLoeschen(); };
}

void CArtikelEditDlg::OnInitDialog() {
    if (COldArtikel* satz = Satz()) {
        // `titles` starts with the article, so the distance from `TypArtikel` is the index. A new
        // type needs its title at the matching place.
        SetWindowText(titles[m_nTyp - TypArtikel]);
        AddTabelle(*satz);
        if (IsWare()) AddTabelle(Ware.Warengeschichte, Saving::WhenStored);
        BindArtikeldaten(*satz);
        BindMerkmale(*satz);
        BindPositionsdaten();
        ShowFieldsOfTyp();
        // The starting point for `OnKillfocusReferenz`: leaving the field unchanged then does
        // nothing. For a new record it is empty.
        acceptedReferenz_ = satz->Referenz1;
    }
    mengeSpin_.SetRange(0, groessteMenge);
    text_.SetMehrzeilig(true);
    for (int n = 1; n <= id::Merkmale; ++n)
        merkmale_[n - 1].text.Init(Format("Warenwirtschaft Bezeichnung Merkmal%d", n), "RightClick");
    InitEigenschaften();
    // Comes last, because it shows values of the record that the steps above have bound.
    UpdateElements();
}

void CArtikelEditDlg::BindArtikeldaten(COldArtikel& satz) {
    referenz_.Assign(satz.Referenz1);
    bezeichnung_.Assign(satz.Bezeichnung);
    text_.Assign(satz.Text);
    ekFremd_.Assign(satz.EkFremd, EF_MONEY);
    einzelpreis_.Assign(satz.Einzelpreis, EF_MONEY);
    evPreis_.Assign(satz.EvPreis, EF_MONEY);
    erloeskonto_.Assign(satz.Erloeskonto);
    service_.Assign(satz.Service);
    einheit_.Assign(satz, "MengenEinheit", satz.MengenEinheit);
    einheit_.LoadData();
}

void CArtikelEditDlg::BindMerkmale(COldArtikel& satz) {
    for (int i = 0; i < id::Merkmale; ++i) {
        // The control gets the column name besides the value: index 0 gives "Merkmal1". `LoadData`
        // follows `Assign`, as it is called without naming the column again.
        merkmale_[i].wert.Assign(satz, Format("Merkmal%d", i + 1), satz.*merkmalMembers[i].wert);
        merkmale_[i].wert.LoadData();
        merkmale_[i].zusatz.Assign(satz.*merkmalMembers[i].zusatz);
    }
}

void CArtikelEditDlg::BindPositionsdaten() {
    einstandspreis_.SetDecimals(2);
    // A piece has a purchase price of its own, which the field edits directly. For an article or
    // order position the field is tied to `m_Einstandspreis`, which `ShowEinkauf` calculates.
    einstandspreis_.Assign(IsWare() ? Ware.Einkaufspreis : m_Einstandspreis, EF_MONEY);
    if (IsWare()) seriennummer_.Assign(Ware.Seriennummer);
    if (m_nTyp == TypAuftrag) menge_.Assign(AuftragsPos.Menge, EF_QUANTITY);
    // The quantity of a purchase order is kept in the dialog and not in the piece; that of an
    // order is part of the position.
    if (m_nTyp == TypBestellung) menge_.Assign(m_Menge, EF_QUANTITY);
}

void CArtikelEditDlg::ShowFieldsOfTyp() {
    for (const int control : {id::MengeText, id::Menge, id::MengeSpin})
        ShowDlgItem(control, m_nTyp == TypAuftrag || m_nTyp == TypBestellung);
    for (const int control : {id::SeriennummerText, id::Seriennummer}) ShowDlgItem(control, IsWare());
    service_.setEnabled(m_nTyp == TypArtikel);
    ekFremd_.setEnabled(m_nTyp == TypArtikel || m_nTyp == TypWareneingang);
    // The landed price of an article or an order position is worked out from its price and factor.
    einstandspreis_.SetReadOnly(!IsWare());
    // The prices of a converted piece come from what went into it.
    for (const int control : {id::Einstandspreis, id::Einzelpreis, id::EvPreis})
        EnableDlgItem(control, m_nTyp != TypUmbau);
}

void CArtikelEditDlg::UpdateElements() {
    const unsigned idArtikel = GetArtikelID();
    eigenschaften_.LoadData(idArtikel);
    auswahl_.LoadData(idArtikel);
    if (COldArtikel* satz = Satz()) ShowEinkauf(*satz);
    // Must follow `ShowEinkauf`, which may just have given `m_Einstandspreis` a new value for a
    // bound field.
    CDialogWithFields::UpdateElements();
}

void CArtikelEditDlg::ShowEinkauf(COldArtikel& satz) {
    // Skipped for a piece, whose purchase price is a stored value and is not derived from currency
    // price and factor.
    if (!IsWare()) m_Einstandspreis = satz.Einstandspreis();
    const std::string waehrung = satz.EkWaehrung();
    const std::string faktor = FaktorText(satz.Waehrungsfaktor());
    SetDlgItemText(id::HerstellerName, satz.Hersteller());
    SetDlgItemText(id::EkFremdText,
                   Format(m_nTyp == TypArtikel ? "Einkaufspreis in %s" : "Einkaufspreis (%s)", waehrung.c_str()));
    SetDlgItemText(id::EinstandspreisText, Format("Einstandspreis (%s € / %s)", faktor.c_str(), waehrung.c_str()));
    SetDlgItemText(id::Marge, Format("(%s %%)", satz.Marge().Text().c_str()));
    SetDlgItemText(id::MargeEv, Format("(%s %%)", satz.MargeEv().Text().c_str()));
}

void CArtikelEditDlg::OnOK() {
    // Fields still being edited are committed first, so that the checks and the save see what was
    // typed last.
    if (!CommitFields()) return;
    // A stored position may outlive its article and must stay editable.
    const COldArtikel* satz = Satz();
    // A delivery note position with ID 12 and a reference is not looked up again, whereas a new
    // one with ID 0 is. An article is checked each time.
    const bool check = satz && (m_nTyp == TypArtikel || satz->ID == 0 || satz->Referenz1.empty());
    if (check && !CheckReferenz(*satz)) return referenz_.setFocus();
    if (m_nTyp != TypArtikel) return CDialogWithFields::OnOK();
    // Checked again with the save, under one lock: another clerk may have stored the number since.
    if (Artikel.MitFreierReferenz([this] {
            CDialogWithFields::OnOK();
            return true;
        }))
        return;
    // The save did not happen. Asking once more tells the two causes apart: either the reference
    // is taken, or something else failed. In both cases the dialog stays open with the cursor in
    // the reference.
    if (Artikel.AlreadyExists(Artikel.Referenz1.c_str()))
        Notify("Die eingegebene Referenz ist bereits vergeben");
    else
        NotifyNotSaved();
    referenz_.setFocus();
}

// The test turns round with the type: an article's reference must still be free, a position's must
// already exist in the catalogue. Each refusal shows its own message, so callers add none.
bool CArtikelEditDlg::CheckReferenz(const COldArtikel& satz) {
    const char* referenz = satz.Referenz1.c_str();
    if (m_nTyp == TypArtikel) {
        // An article without a reference would head the catalogue and the price list, and no piece could find it.
        if (Trimmed(satz.Referenz1).empty()) {
            Notify("Bitte geben Sie eine Referenz ein.");
            return false;
        }
        if (!Artikel.AlreadyExists(referenz)) return true;
        Notify("Die eingegebene Referenz ist bereits vergeben");
    } else {
        // The lookup uses a temporary record, which leaves the one being edited untouched.
        if (COldArtikel().GetIDByReferenz(referenz)) return true;
        Notify("In der Artikelliste existiert kein Artikel mit dieser Referenz.\nDer Vorgang wird abgebrochen!");
    }
    return false;
}

bool CArtikelEditDlg::OnKillfocusReferenz() {
    COldArtikel* satz = Satz();
    // Taking the article over again would replace the prices agreed for this position.
    if (!satz || satz->Referenz1 == acceptedReferenz_) return true;
    if (!acceptedReferenz_.empty() && ReferenzInGebrauch(acceptedReferenz_)) {
        // Pieces and order positions find their article, and pieces their order position, by its reference alone.
        Notify(
            Format("Für den Artikel\n\n%s   %s   \n\nsind Ware oder Auftragspositionen angelegt. Seine Referenz "
                   "kann nicht geändert werden.",
                   acceptedReferenz_.c_str(), satz->Bezeichnung.c_str()));
        // The old reference is put back and the method returns true, because the field again holds
        // a valid value and may be left. A refused new reference below returns false instead.
        satz->Referenz1 = acceptedReferenz_;
        UpdateElements();
        return true;
    }
    // The check comes before the takeover, so that an unknown reference does not reach the
    // record's other data. An article has nothing to take over and skips that step.
    if (!CheckReferenz(*satz) || (m_nTyp != TypArtikel && !TakeOverArtikel(satz->Referenz1))) {
        satz->Referenz1 = acceptedReferenz_;
        return false;
    }
    // Read from the record and not from the typed text, since the takeover may have filled in the
    // reference anew. From here on it is the one that a later refusal goes back to.
    acceptedReferenz_ = satz->Referenz1;
    UpdateElements();
    return true;
}

// What counts as use depends on the type. An order position is bound once it is stored and has
// pieces linked to it; an article as soon as one piece or order position carries its reference. A
// piece may change its reference freely.
bool CArtikelEditDlg::ReferenzInGebrauch(const std::string& referenz) {
    if (m_nTyp == TypAuftrag) return AuftragsPos.ID && AuftragsPos.WareVerknuepft();
    if (m_nTyp != TypArtikel) return false;
    return CWare().GetIDByReferenz(referenz.c_str()) || CAuftragsPos().GetIDByReferenz(referenz.c_str());
}

// The text is taken by value because the caller passes the record's own `Referenz1`, which filling
// that record can overwrite while the text is still needed.
bool CArtikelEditDlg::TakeOverArtikel(std::string referenz) {
    if (IsWare() ? Ware.SetDataByReferenz(referenz) : AuftragsPos.SetDataByReferenz(referenz)) return true;
    NotifyNotSaved();
    return false;
}

void CArtikelEditDlg::OnKillfocusEkFremd() {
    // Should the write fail, OK tries again and says so.
    if (IsEingang()) Ware.SetEinkaufspreis();
    UpdateElements();
}

void CArtikelEditDlg::OnHersteller() {
    const std::string initial = Satz() ? Satz()->HKurz() : "";
    // Without a manufacturer's code there is no record to open, so the button does nothing.
    if (initial.empty()) return;
    CHerstellerEditDlg dialog(this);
    dialog.Hersteller = initial.c_str();
    // After OK the currency, factor or name may differ, and with them the captions, the landed
    // price and the margins.
    if (dialog.DoModal() == IDOK) UpdateElements();
}
