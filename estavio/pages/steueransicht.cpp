/*
 * Turns a property's figures for one year into labelled amounts, so that the PDF and the HTML page
 * print the same sums. The constructor first runs the calculations that the year depends on; after
 * that the methods ask the property and store no results of their own. They are const, yet they
 * call getters through a non-const reference, and some of these leave a label or a monthly value
 * in the property. So a getter has to run before the member it fills is read, and new lines must
 * keep that order.
 */
#include "estavio/pages/steueransicht.h"

#include <algorithm>
#include <cmath>

#include "estavio/pages/append.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/monate.h"

namespace {

constexpr const char* mehrsteuerText = "Zusätzliche Steuerlast";

// An ordinary function, so the amount is worked out even when the condition is false. The line
// then stays in its list with 0 and keeps its place.
CMoney NurWenn(bool bedingung, const CMoney& betrag) {
    return bedingung ? betrag : CMoney();
}

}  // namespace

// Keeps a reference, so the property must outlive the view. The two calculations run once; if the
// property is changed afterwards, a new view is needed to repeat them.
Steueransicht::Steueransicht(CImmobilie& immobilie, int jahr, Berichtsform form)
    : immo_(immobilie), jahr_(jahr), form_(form) {
    immo_.InvestmentfondsKalkulieren();
    immo_.SteuerBerechnenBis(jahr_);
}

bool Steueransicht::ImKaufjahr() const {
    return jahr_ == immo_.Kauf.Jahr;
}

std::string Steueransicht::MitMonaten(const std::string& text, int monate) const {
    return ImKaufjahr() ? text + ", " + MonateText(monate) : text;
}

Posten Steueransicht::Beschriftet(CMoney (CImmobilie::*betrag)(int), const std::string& text) const {
    // `text` refers to a member that this call fills, so the call comes first and the copy into
    // the line after it. With both in one braced list, the text in front, the old label would be
    // copied.
    const CMoney berechnet = (immo_.*betrag)(jahr_);
    return {text, berechnet};
}

Posten Steueransicht::Zinsen() const {
    // Called before `MaxZinsMonate` is read, in the same order as in `Beschriftet`.
    const CMoney zinsen = immo_.sumZinsen(jahr_);
    return {MitMonaten("Zinsen", immo_.MaxZinsMonate), zinsen};
}

// The elements of a braced list are evaluated from left to right, so the getters run in print
// order. Kitchen and furniture get their labels from functions that take the year and need no
// `Beschriftet`.
Rechnung Steueransicht::Abschreibungen() const {
    return {
        Beschriftet(&CImmobilie::afaAltbau, immo_.AfAAltbauText),
        Beschriftet(&CImmobilie::afaNeubau, immo_.AfANeubauText),
        Beschriftet(&CImmobilie::afaNeubau7b, immo_.AfANeubau7bText),
        Beschriftet(&CImmobilie::afaAussenanlagen, immo_.AfAAussenanlagenText),
        Beschriftet(&CImmobilie::afaNeubauGewerbe, immo_.AfANeubauGewerbeText),
        Beschriftet(&CImmobilie::afaSani, immo_.AfASaniText),
        Beschriftet(&CImmobilie::afaErhaltungsaufwand, immo_.AfAErhaltungsaufwandText),
        {immo_.AfAKuecheText(jahr_), immo_.afaKueche(jahr_)},
        {immo_.AfAMoebelText(jahr_), immo_.afaMoebel(jahr_)},
        Beschriftet(&CImmobilie::afaDenkmal, immo_.AfADenkmalText),
    };
}

// Costs tied to the purchase are 0 outside its year; for the other lines the property is asked for
// the year's amount. Construction and commitment interest stand here whether or not they are
// financed, unlike in `Belastungen`.
Rechnung Steueransicht::Finanzierungskosten() const {
    const bool html = form_ == Berichtsform::Html;
    return {
        {html && immo_.XRQ() ? "½ Notar- und Gerichtskosten"
                             : "Kapitalbeschaffungskosten (Grundschuldeintragungskosten)",
         NurWenn(ImKaufjahr(), immo_.Kapitalbeschaffungskosten())},
        {"Disagio", immo_.sumDisagio(jahr_)},
        {html ? "Bankbearbeitungsgebühren" : immo_.BankGebBez(), NurWenn(ImKaufjahr(), immo_.sumBearbeitung())},
        {"Marketing", NurWenn(ImKaufjahr(), immo_.Marketing)},
        {"Abschlußgebühr Bausparvertrag", immo_.sumBSVAbschlussgebuehr(jahr_)},
        {"Bauzeitzinsen", immo_.BauzeitZinsen(jahr_)},
        {"Bereitstellungszinsen", immo_.sumBereitstellungsZinsen(jahr_)},
        Zinsen(),
    };
}

Rechnung Steueransicht::Werbungskosten() const {
    // For an owner-occupier the list is empty and none of the getters below runs.
    if (immo_.Selbstnutzer()) return {};
    // Worked out before the depreciation and the financing costs, though it is printed after them.
    const Rechnung bewirtschaftung = {
        {"Erbpachtzinsen", immo_.ErbpachtZinsen_absetzbar(jahr_)},
        Beschriftet(&CImmobilie::Verwaltungskosten, immo_.VerwaltungskostenText),
        {"Erhaltungsaufwand", immo_.NKErhaltungsAufwand(jahr_)},
        {"Instandhaltung" + immo_.KostenmonateText(jahr_), immo_.Instandhaltungskosten(jahr_)},
        {form_ == Berichtsform::Html ? "Mietgarantiegebühr" : immo_.MietGarantieText(),
         immo_.Mietgarantiegebuehr(jahr_)},
    };
    Rechnung kosten = Abschreibungen();
    Append(kosten, Finanzierungskosten());
    Append(kosten, bewirtschaftung);
    return kosten;
}

std::string Steueransicht::Selbstnutzungshinweis() const {
    if (immo_.FlaecheSelbstgenutzt == 0 || immo_.Selbstnutzer()) return "";
    // A share of 0.25 becomes 25 and prints as "25,00". The percent sign is written as a character
    // reference, so the text is not plain.
    return "(abzgl. " + CMoney(immo_.AnteilSelbstgenutzt() * 100).Text(2) + " &#x25; Selbstnutzung)";
}

Posten Steueransicht::AfASelbstnutzer() const {
    return Beschriftet(&CImmobilie::afaDenkmalSelbstnutzer, immo_.AfADenkmalSelbstnutzerText);
}

Posten Steueransicht::Verlustvortrag() const {
    // `1L` makes the difference a long, as `%ld` requires. For 2024 the label names 2023.
    return {Format("Verlustvortrag aus %ld", jahr_ - 1L), immo_.sumVerlustvortrag(jahr_)};
}

Posten Steueransicht::Mieteinnahmen() const {
    return Beschriftet(&CImmobilie::Mieteinnahmen, immo_.MieteinnahmenText);
}

CMoney Steueransicht::Gesamtverlust() const {
    // A loss of 3,000 with 500 carried in gives 3,500; a profit of 2,000, held as -2,000, gives
    // -1,500.
    return immo_.VerlustausVuV(jahr_) + immo_.sumVerlustvortrag(jahr_);
}

Veranlagung Steueransicht::Veranlagen(CErwerber& erwerber) const {
    const CSteuerdaten& daten = erwerber.Steuerdaten;
    // The new tax comes from the same tax data as the old one, with this income passed in place of
    // the stored one.
    const CMoney neuesEinkommen = immo_.NeuEinkommen(erwerber, jahr_);
    const std::string name = erwerber.Person.GetAnredeName();
    return {.wessen = erwerber.Anteil != 100 && !name.empty() ? ", " + name : "",
            .einkommen = daten.GetEinkommensbetrag(jahr_),
            .steuer = daten.GetEinkommensteuer(jahr_),
            .neuesEinkommen = neuesEinkommen,
            .neueSteuer = daten.GetEinkommensteuer(jahr_, neuesEinkommen)};
}

Posten Steueransicht::Vermietungsergebnis() const {
    const CMoney verlust = Gesamtverlust();
    // A total of -1,200 becomes an income of 1,200. A total of 0 takes a loss label, so a page
    // that wants no line for it tests `Gesamtverlust` first.
    if (verlust < 0) return {"Einkünfte aus Vermietung und Verpachtung", -verlust};
    return {immo_.Selbstnutzer() ? "steuerlicher Verlust" : "Verlust aus Vermietung und Verpachtung", verlust};
}

std::string Steueransicht::Monatshinweis(const CMoney& jahresbetrag) const {
    // After a completion in 2023 the note appears for 2024 alone; 1,200 a year gives 100 a month.
    if (jahr_ != immo_.DatumFuer(CImmobilie::AbFertigstellung).Jahr + 1L) return "";
    return " (monatlich ca. EUR " + CMoney(jahresbetrag / 12).Text(CMoney::Dashes) + ")";
}

Posten Steueransicht::Steuerwirkung() const {
    // A saving of -600 is shown as 600 of additional tax. A saving of 0 takes the refund label,
    // and the page can tell from the amount that there is nothing to print.
    const CMoney ersparnis = immo_.Steuerersparnis(jahr_);
    const CMoney betrag = std::abs(ersparnis.Value());
    return {std::string(ersparnis < 0 ? mehrsteuerText : "Voraussichtliche Steuererstattung") + Monatshinweis(betrag),
            betrag};
}

Posten Steueransicht::Tilgung() const {
    // A repayment of 4,000 with a grant of 1,000 prints as 5,000, and the label names the 1,000.
    // Without a grant the plain label stands.
    const CMoney zuschuss = immo_.WdZuschussNeutral(jahr_);
    if (zuschuss == 0) return {"Tilgung", immo_.sumTilgung(jahr_)};
    return {"Tilgung inklusive EUR " + zuschuss.Text(CMoney::Dashes) + " Sondertilgung in KfW-Darlehen",
            immo_.sumTilgung(jahr_) + zuschuss};
}

// Interest and fees that are financed are 0 here, as they are no outlay of the year, while the
// deductible costs still list them in full.
Rechnung Steueransicht::Belastungen() const {
    return {
        Zinsen(),
        {"Bauzeitzinsen", NurWenn(!immo_.BauzeitzinsenFinanzieren, immo_.BauzeitZinsen(jahr_))},
        {"Bereitstellungszinsen", NurWenn(!immo_.BereitstFinanzieren, immo_.sumBereitstellungsZinsen(jahr_))},
        {immo_.MietGarantieText(), NurWenn(immo_.MietgaNichtFinanz, immo_.Mietgarantiegebuehr(jahr_))},
        {"Erbpachtzinsen", immo_.ErbpachtZinsen(jahr_)},
        Tilgung(),
        {MitMonaten("Tilgungsbeiträge", immo_.BeitragMonate(jahr_)), immo_.sumBeitrag(jahr_)},
        Beschriftet(&CImmobilie::Verwaltungskosten, immo_.VerwaltungskostenText),
        Beschriftet(&CImmobilie::Instandhaltungsruecklage, immo_.InstandhaltungsruecklageText),
        {immo_.ZusatzKostenMtlText, immo_.ZusatzkostenMtlPA(jahr_)},
        {"Einzahlung in " + immo_.IF_Bezeichnung, immo_.InvestmentfondsEinzahlung(jahr_)},
        {mehrsteuerText, Mehrsteuer()},
    };
}

CMoney Steueransicht::Mehrsteuer() const {
    // A saving of -300 gives 300, one of 500 gives 0. `Entlastungen` keeps the positive side, so
    // the same change of the tax cannot count in both lists.
    return std::max(-immo_.Steuerersparnis(jahr_).Value(), 0.0);
}

CMoney Steueransicht::Bruttobelastung() const {
    return immo_.Bruttobelastung(jahr_) + Mehrsteuer();
}

Rechnung Steueransicht::Entlastungen() const {
    // With such a loan the two housing allowances are 0 here and do not lower the outlay.
    const bool zulagenAusgezahlt = !immo_.EHZDarlehenVorhanden();
    return {
        Mieteinnahmen(),
        {"./. Voraussichtliche Steuererstattung", std::max(immo_.Steuerersparnis(jahr_).Value(), 0.0)},
        {"./. Mehrwertsteuererstattung", immo_.MwStErstattung(jahr_)},
        {Format("./. Investitionszulage gemäß § 3%s InvZulG", immo_.InvZulG3a ? "a" : ""),
         immo_.Investitionszulage(jahr_)},
        {"./. Eigenheimzulage", NurWenn(zulagenAusgezahlt, immo_.Eigenheimzulage(jahr_))},
        {"./. Baukindergeld", NurWenn(zulagenAusgezahlt, immo_.Baukindergeld(jahr_))},
        {"./. Fördermittelerstattung", immo_.Foerdermittelerstattung(jahr_)},
        {"./. Zuschuss aus KfW-Förderprogramm", immo_.WdZuschuss(jahr_)},
        {"./. Entnahme aus " + immo_.IF_Bezeichnung, immo_.InvestmentfondsAuszahlung(jahr_)},
    };
}

std::optional<Posten> Steueransicht::Tilgungsanteil() const {
    const CMoney anteil = immo_.Tilgungsanteil(jahr_);
    if (anteil == 0 || !immo_.TilgungsanteilDrucken) return std::nullopt;
    return Posten{"Darin enthaltener Tilgungsanteil pro Monat", anteil};
}

std::optional<Posten> Steueransicht::OhneVertrauteKosten() const {
    const CMoney vertraut = immo_.sumVertrauteKostenN(jahr_);
    if (vertraut == 0) return std::nullopt;

    // The HTML page spreads them from the month that the purchase counts for, the PDF from its calendar month.
    const int ersteMonate = form_ == Berichtsform::Html ? MonateSeit(jahr_, immo_.Kauf) : immo_.MonateSeitKauf(jahr_);
    // The purchase year counts as at least one month, which keeps the division below from dividing
    // by 0.
    const int monate = ImKaufjahr() ? std::max(ersteMonate, 1) : 12;
    // This call also fills `AufwandMonat`, so it has to stand before the line that reads it.
    const bool ueberschuss = immo_.Aufwand(jahr_) < 0;
    // `AufwandMonat` is taken as an amount without a sign, which is restored here. With trusted
    // costs of 1,200 over 12 months, an outlay of 450 becomes 350, and a surplus of 50 becomes -50
    // - 100 = -150, printed as a surplus of 150.
    const double monatlich = (ueberschuss ? -1 : 1) * immo_.AufwandMonat - vertraut / monate;
    return Posten{monatlich < 0 ? "Tatsächlicher Überschuss p.m." : "Tatsächlicher Aufwand p.m.", std::abs(monatlich)};
}
