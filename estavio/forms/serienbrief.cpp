#include "estavio/forms/serienbrief.h"

#include <algorithm>

#include "estavio/forms/agb_seite.h"
#include "estavio/forms/beteiligte.h"
#include "estavio/parties/user.h"
#include "estavio/pdf/estavio_pdf.h"
#include "kdFundus/read_watch.h"
#include "kdFundus/transaction.h"
#include "shared/global.h"

namespace {

constexpr unsigned clerk = 1;  ///< The user who is named in every letter, whoever prints it.

/// Beside the error numbers of the PDF kit.
constexpr int dateError = 9001;

constexpr float pageTop = 680;
constexpr float footerY = 80;
constexpr float lastLineY = footerY + 10;

/// Dates all of the sendings, or none.
bool StoreAusgabe(CDatenbank* database, const std::vector<CRow>& sendings, const CDatumZeit& ausgabe) {
    CSerienbrief sending;
    sending.SetDatabase(database);
    const auto store = [&] {
        for (const CRow& row : sendings) {
            sending.GetData(row);
            sending.Ausgabe = ausgabe;
            sending.QuickUpdate();
        }
        return true;
    };
    return CTransaction::Retried(store, nullptr, sending);
}

}  // namespace

void CSerienbrief::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("IDPerson", IDPerson, 10, 0, Indexed);
    columns.Add("IDBrief", IDBrief, 10, 0, Indexed);
    columns.Add("Ausgabe", Ausgabe, 0, 0, Indexed);
}

unsigned CSerienbrief::Add(CAdresse& address, CBrief& letter) {
    if (address.ID == 0 || (letter.ID == 0 && letter.Insert() == 0)) return 0;
    IDAdr = address.ID;
    IDPerson = address.GetIDPerson();
    IDBrief = letter.ID;
    Ausgabe = CDatumZeit();
    return Insert();
}

void CSerienbrief::Pdf() {
    LineHeight = 12;
    BottomY = footerY;
    const CReadWatch reads;
    LoadBrief();

    CDatumZeit now;
    now.Now();
    std::vector<CRow> undated;
    for (const CRow& sending : SelectWhere("IDBrief=%u", IDBrief)) {
        GetData(sending);
        if (Ausgabe.Datum.IsEmpty()) {
            Ausgabe = now;
            undated.push_back(sending);
        }
        Adresse = GespeicherteAdresse(IDAdr);
        Adresse.SelectPerson(IDPerson);
        PrintBrief();
    }
    if (Brief.AGB) PrintAGB();

    // A run whose data could not be read has sent nothing, and its date would stay on the letters for good.
    if (reads.Failed() || undated.empty()) return;
    if (!StoreAusgabe(GetDatabase(), undated, now))
        throw PDFlib::Exception(dateError, "Das Ausgabedatum konnte nicht gespeichert werden.", "Pdf");
}

void CSerienbrief::LoadBrief() {
    CBrief stored;
    stored.Seek(IDBrief);
    stored.BriefanredePrivat = Brief.BriefanredePrivat;
    Brief = stored;
    bearbeiter_ = CUser().GetName(clerk);

    CGlobal settings;
    BriefpapierOn = Brief.Briefpapier != 0;
    Briefpapier = settings.GetText("STAMMDATEN Briefpapier");
    Briefpapier2 = settings.GetText("STAMMDATEN Briefpapier 2te Seite");
}

void CSerienbrief::PrintBrief() {
    std::string body, closing;
    ParseInBeforeAndBehind(Brief.Text, "UNTERSCHRIFT", body, closing);

    PageCounter = 0;  // Every letter begins on the paper for first pages.
    PdfPageHeader();
    PrintText(body);
    if (!closing.empty()) {
        // The closing begins on the body's last line, unless there is text on it.
        const bool lineTaken = !body.empty() && (!body.ends_with("\r\n") || Y - FontSize < lastLineY);
        const bool ownLine = closing.starts_with('\r') || closing.starts_with('\n');
        PrintUnterschrift(body, lineTaken && !ownLine ? "\n" + closing : closing);
    }
    EndPage();
}

/// The signature takes the blank lines between the greeting that ends the body and the name that begins the closing,
/// shrunk to their height. When the name has to go to the next page, it takes the signature and the room along.
void CSerienbrief::PrintUnterschrift(const std::string& body, std::string closing) {
    // In points of the font: how far letters reach above and below their baseline, accents and umlauts of capitals
    // ("Å", "Ö") and cedillas included, so that a name such as "Özlem" keeps its dots.
    constexpr float ascent = 0.931F, descent = 0.225F;
    const auto lineBreaks = [](std::string_view text) { return static_cast<float>(std::ranges::count(text, '\n')); };

    const std::size_t end = body.find_last_not_of(" \t\r\n");
    float greeting = Y + (end == body.npos ? 0 : lineBreaks(std::string_view(body).substr(end))) * FontSize;
    const std::size_t start = closing.find_first_not_of(" \t\r\n");
    const std::size_t nameLine = closing.find_last_of('\n', start);
    float name =
        Y - (nameLine == closing.npos ? 0 : lineBreaks(std::string_view(closing).substr(0, nameLine + 1))) * FontSize;
    closing.erase(0, nameLine == closing.npos ? 0 : nameLine + 1);

    // On a page of its own, the room is as high as it would be below a greeting on the line above the first.
    const float distance = greeting - name;
    if (name < lastLineY) {
        EndPage();
        PdfPageHeader();
    }
    if (name < lastLineY || greeting > pageTop) {
        greeting = pageTop + FontSize;
        name = std::max(greeting - distance, lastLineY);
    }
    const float top = greeting - descent * FontSize;
    const float bottom = name + ascent * FontSize;
    // Without a blank line between greeting and name there is no room, and a sliver of a picture would be a blot.
    if (top - bottom >= FontSize) CPDF::PrintUnterschrift(LeftX, bottom, TextAreaWidth(), top - bottom);
    Y = name;
    if (start != std::string::npos) PrintText(closing);
}

/// Goes on over as many pages as the text needs, and leaves the cursor on its last line.
void CSerienbrief::PrintText(std::string text) {
    LowestY = Y;
    while (!(text = ShowBoxed(text, LeftX, Y, TextAreaWidth(), Y - lastLineY + FontSize, "left", "")).empty()) {
        EndPage();
        PdfPageHeader();
    }
    Y = LowestY;
}

void CSerienbrief::EndPage() {
    if (Brief.pbp)
        PdfPageFooter("");
    else
        PdfLib->end_page();
}

void CSerienbrief::PdfPageHeader() {
    CPDF::PdfPageHeader();
    Y = LowestY = pageTop;
    if (PageCounter == 1) PrintBriefkopf();
}

void CSerienbrief::PrintBriefkopf() {
    if (Brief.Bearbeiter) PrintVermerk("Bearbeiter:", bearbeiter_);
    if (Brief.Kundennummer) PrintVermerk("Kundennummer:", Adresse.Kundennummer);

    Y = pageTop;
    UseFont(FontNormal);
    CEstavioPDF::MeldeGekuerzteAnschrift(Adresse, CEstavioPDF::AdrPDFFenster(Adresse, *PdfLib, LeftX, Y, LineHeight));
    nl(4);
    ShowFitted(Datumszeile(), RightX, Y, TextAreaWidth(), PDF_RIGHT);
    nl(2);
    UseFont(FontBold);
    ShowParagraph(Brief.Betreff, LeftX, TextAreaWidth());
    nl(2);
    UseFont(FontNormal);
    const int kind = CAdresse::BeideZeilen;
    ShowParagraph(Brief.BriefanredePrivat ? Adresse.GetAnsprachePrivat(kind) : Adresse.GetAnsprache(kind), LeftX,
                  TextAreaWidth());
    nl(2);
}

void CSerienbrief::PrintVermerk(const char* label, const std::string& value) {
    constexpr float width = 130;
    Y -= CEstavioPDF::PrintVermerk(*this, label, value, RightX - width, FontSize - 2) + 10;
}

std::string CSerienbrief::Datumszeile() const {
    std::string line = Brief.Datumszeile;
    Replace(line, "AUSGABEDATUM", Ausgabe.Datum.Text(DATUM_LANG));
    Replace(line, "ERSTELLUNGSDATUM", Brief.Erstellt.Datum.Text(DATUM_LANG));
    return line;
}

void CSerienbrief::PrintAGB() {
    CAGBSeite terms;
    terms.Briefpapier2 = Briefpapier2;
    terms.Assign(this);
    terms.Pdf();
}
