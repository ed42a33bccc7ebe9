/*
 * Works out what is left of the loans at the end of the total table and builds the calculations
 * and sentences that show it. The constructor reads the loans, the fund and the savings once, and
 * both calculations draw on these stored sums. One sets the savings against the debt; the other
 * compares the following year with and without that repayment. Each is a list of lines in print
 * order and is left out when its condition fails. TilgungAusDerMiete stands apart and needs only
 * the property.
 */
#include "estavio/pages/entschuldung.h"

#include <algorithm>
#include <cmath>

#include "estavio/financing/darlehen.h"
#include "estavio/pages/jahreswerte.h"
#include "estavio/pages/zahlentexte.h"
#include "estavio/pdf/html_marks.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/jahre.h"
#include "shared/numeric.h"

namespace {

constexpr double kleinsteEntschuldung = 20;
constexpr double kleinsteRendite = 5;

constexpr float ertragX = 430;
constexpr float zeilenabstand = 16;
constexpr float kleineSchrift = 8;

std::string EuroOderNull(const CMoney& betrag) {
    return betrag.Text(CMoney::Dashes, true);
}

std::string Zinssatz(const CMoney& satz) {
    return satz.ShortText(CMoney::OwnDecimals, true) + " %";
}

// Adds in double, so that the largest int cannot overflow before ToInt converts the sum.
int JahrDanach(int jahr) {
    return ToInt(jahr + 1.0);
}

}  // namespace

/// An amount with and without the repayment from the savings.
struct Entschuldung::Vergleich {
    CMoney mit;
    CMoney ohne;

    std::vector<std::string> Texte() const { return {GanzeEuro(mit), GanzeEuro(ohne)}; }

    /// Lists an item and adds it to this sum.
    void AddPosten(Aufstellung& liste, float abstand, const std::string& text, const Vergleich& posten) {
        liste.zeilen.push_back({abstand, text, posten.Texte(), kleineSchrift});
        mit += posten.mit;
        ohne += posten.ohne;
    }

    void AddSumme(Aufstellung& liste, const char* text) const {
        // Rules off the item listed last, so at least one must have been added before.
        liste.zeilen.back().strich = Aufstellung::Einfach;
        liste.zeilen.push_back({.abstand = zeilenabstand,
                                .text = text,
                                .betraege = Texte(),
                                .groesse = kleineSchrift,
                                .strich = Aufstellung::Doppelt});
    }
};

Entschuldung::Entschuldung(CImmobilie& immo, int letztesJahr, int jahre)
    : immo_(immo),
      letztesJahr_(letztesJahr),
      jahre_(jahre),
      fonds_(immo.Investmentfonds.GetStand(letztesJahr)),
      einmalanlage_(immo.GetSSPEinmalig()),
      sparplan_(immo.GetSSPMonatlich()) {
    double zugeteilt = 0, angespart = 0;
    // A BSV that falls due in the last year counts with what it repays then, and one due later
    // with its balance so far. One due earlier is left out here, as its year is already behind the
    // debt that is read below.
    for (const auto& darlehen : immo.Darlehen) {
        if (darlehen->GetTilgungsart() != TILGUNGSART_BSV) continue;
        if (darlehen->GetBSV_Jahr() == letztesJahr) zugeteilt += darlehen->TilgungDurchBSV(letztesJahr);
        if (darlehen->GetBSV_Jahr() > letztesJahr) angespart += darlehen->GetBSV_Guthaben(letztesJahr);
    }
    bausparguthaben_ = zugeteilt + angespart;
    // The debt is in cents and the balances are not, so without rounding a repaid loan would leave a trace.
    restschuld_ = Round(immo.sumRestschuld(letztesJahr) + TilgungAusDemFonds(immo, letztesJahr) + zugeteilt, 2);
    // Say the loans stand at 80,000 after 20,000 from the fund and 10,000 from a BSV in the last
    // year. The debt before them is then 110,000, and with a fund balance of 20,000 and no other
    // savings 80,000 remain. On loans of 200,000 that makes 100 - 40 = 60 percent paid off.
    verbleibend_ = restschuld_ - fonds_ - einmalanlage_ - sparplan_ - zugeteilt - angespart;
    // A credit left over gives more than 100. Without loans the division is skipped and prozent_
    // keeps its initial value.
    if (const CMoney brutto = immo.sumBrutto(); brutto != 0) prozent_ = 100 - verbleibend_ * 100 / brutto;
}

std::optional<Aufstellung> Entschuldung::Restschuldrechnung(float links) const {
    if (!(prozent_ >= kleinsteEntschuldung)) return {};

    Aufstellung liste{.links = links, .rechts = ertragX - 5, .betragsX = {links + 368}};
    liste.zeilen.push_back({.text = Ueberschrift(), .fett = true});
    liste.zeilen.push_back({20, "Restschuld Darlehen", {EuroOderNull(restschuld_)}});
    AddGuthaben(liste);
    // The rule goes under whatever line came last, so the deductions have to be listed first.
    liste.zeilen.back().strich = Aufstellung::Einfach;
    liste.zeilen.push_back({.abstand = zeilenabstand,
                            .text = verbleibend_ < 0 ? "Verbleibendes Guthaben" : "Verbleibende Restschuld",
                            .betraege = {EuroOderNull(std::abs(verbleibend_.Value()))},
                            .fett = true,
                            .strich = Aufstellung::Doppelt});
    // From 100 percent on nothing is owed any more, and the sentence would have no subject. Below
    // that, 80,000 on 100 m² give 800 per m².
    if (prozent_ < 100) {
        const CMoney proQm = immo_.Wohnflaeche != 0 ? verbleibend_ / immo_.Wohnflaeche : 0;
        const std::string satz =
            "Es verbleibt eine Restbelastung von nur " + GanzeEuro(proQm) + " pro m² " + immo_.WohnflaecheTxt() + ".";
        liste.zeilen.push_back({.abstand = 25, .text = satz, .fett = true});
    }
    if (immo_.RenditeInDenkmal) AddNettomietrendite(liste);
    return liste;
}

// Tries three cases in this order: the loans stand at zero in some year, the savings cover the
// rest at the end, or they cover only a part. The first case names the earliest such year and
// counts the year of purchase: bought in 2005 and free of debt in 2016 makes 12 years.
std::string Entschuldung::Ueberschrift() const {
    const auto vollstaendig = [](int jahre) {
        return Format("Nach nur %d Jahren ist eine vollständige Entschuldung der Immobilie möglich:", jahre);
    };
    // In its first years a loan may be without debt because it is not paid out yet.
    for (int jahr : Jahre(ToInt(immo_.GetDarlehensbeginn().Jahr + 3.0), letztesJahr_))
        if (immo_.sumRestschuld(jahr) <= 0) return vollstaendig(ToInt(jahr + 1.0 - immo_.Kauf.Jahr));
    if (prozent_ >= 100) return vollstaendig(jahre_);
    return Format("Nach nur %d Jahren ist eine Entschuldung der Immobilie um %s %% möglich:", jahre_,
                  prozent_.Short(1));
}

void Entschuldung::AddGuthaben(Aufstellung& liste) const {
    // Savings without a balance get no line and no assumption. Before rounding, the four amounts
    // together are the difference between restschuld_ and verbleibend_, so a further kind of
    // savings has to enter both here and in the constructor.
    const auto add = [&](const std::string& quelle, const CMoney& betrag, const std::string& annahme) {
        if (betrag == 0) return;
        liste.zeilen.push_back({zeilenabstand, "./. Guthaben aus " + quelle, {GanzeEuro(betrag)}});
        if (!annahme.empty())
            liste.zeilen.push_back({.abstand = 8, .text = annahme, .groesse = kleineSchrift, .einzug = 12});
    };
    const auto verzinsung = [](const CMoney& satz) { return "angenommene Verzinsung " + Zinssatz(satz); };

    add(PdfText(immo_.IF_Bezeichnung), fonds_, verzinsung(immo_.IF_Zinssatz));
    add("angelegter Zusatzsicherheit", einmalanlage_,
        GanzeEuro(immo_.SSP_EinmaligeEinzahlung) + ", " + verzinsung(immo_.SSP_Zinssatz));
    add("Sparplan", sparplan_,
        "monatlich " + GanzeEuro(immo_.SSP_MonatlicheEinzahlung) + " ab " + immo_.GetSSPMonatlichBeginn().Text() +
            ", " + verzinsung(immo_.SSP_Zinssatz));
    add("BSV", bausparguthaben_, "");
}

// Takes the figures of the last table year. A net rent of 5,000 on a remaining debt of 80,000
// yields 6.25 percent and is shown; exactly 5 would not be. With no debt left the yield counts as
// 0 and both lines are dropped.
void Entschuldung::AddNettomietrendite(Aufstellung& liste) const {
    const CMoney miete = immo_.Mieteinnahmen(letztesJahr_);
    const CMoney verwaltung = immo_.Verwaltungskosten(letztesJahr_);
    const CMoney instandhaltung = immo_.Instandhaltungsruecklage(letztesJahr_);
    const CMoney rendite = verbleibend_ != 0 ? (miete - verwaltung - instandhaltung) * 100 / verbleibend_ : 0;
    if (!(rendite > kleinsteRendite)) return;

    const std::string satz =
        "Zur verbleibenden Restschuld ergibt sich eine Nettomietrendite von " + rendite.ShortText(2) + " %.";
    const std::string formel = "(Mieteinnahmen " + GanzeEuro(miete) + " ./. Verwaltung " + GanzeEuro(verwaltung) +
                               " ./. Instandhaltung " + GanzeEuro(instandhaltung) + ") * 100 / Restschuld " +
                               GanzeEuro(verbleibend_);
    liste.zeilen.push_back({.abstand = zeilenabstand, .text = satz, .fett = true});
    liste.zeilen.push_back({.abstand = 10, .text = formel, .groesse = kleineSchrift});
}

std::optional<Aufstellung> Entschuldung::Ertragsrechnung(float rechts) const {
    // Equal sums mean that the savings took nothing off the debt, so there is no repayment to
    // compare.
    if (immo_.OhneErtragsrechnung || verbleibend_ == restschuld_) return {};

    Aufstellung liste{.links = ertragX, .rechts = rechts, .betragsX = {rechts - 100, rechts}};
    // After 12 years the heading names the 13th.
    liste.zeilen.push_back({.text = Format("Ertrag ab dem %d. Jahr:", JahrDanach(jahre_)),
                            .betraege = {"mit Tilgung", "ohne Tilgung"},
                            .fett = true});
    liste.zeilen.push_back({20,
                            verbleibend_ < 0 ? "Verbliebens Guthaben / Restschuld" : "Verbliebene Restschuld",
                            {GanzeEuro(std::abs(verbleibend_.Value())), GanzeEuro(restschuld_)}});
    // The expenses come first, both because their lines stand above the income and because the tax
    // saving depends on their sums.
    const Vergleich ausgaben = AddAusgaben(liste);
    const Vergleich einnahmen = AddEinnahmen(liste, ausgaben);
    const Vergleich ertrag{einnahmen.mit - ausgaben.mit, einnahmen.ohne - ausgaben.ohne};
    liste.zeilen.push_back({.abstand = 20, .text = "Ertrag", .betraege = ertrag.Texte(), .fett = true});
    return liste;
}

Entschuldung::Vergleich Entschuldung::AddAusgaben(Aufstellung& liste) const {
    const int jahr = JahrDanach(letztesJahr_);
    const CMoney zins = immo_.Darlehen.empty() ? CMoney() : immo_.Darlehen.front()->GetZinsNfProzent();
    const CMoney verwaltung = immo_.Verwaltungskosten(jahr);
    const CMoney instandhaltung = immo_.Instandhaltungsruecklage(jahr);

    Vergleich summe;
    // The rate of the first loan is applied to the whole debt, and a credit bears no interest. At
    // 5 percent, 80,000 with and 110,000 without the repayment cost 4,000 and 5,500. The item is
    // listed even at zero, which gives AddSumme a line to rule off.
    summe.AddPosten(liste, 20, Zinssatz(zins) + " Darlehenszinsen",
                    {verbleibend_ > 0 ? verbleibend_ / 100 * zins : 0, restschuld_ / 100 * zins});
    if (verwaltung != 0) summe.AddPosten(liste, 10, "Verwaltung", {verwaltung, verwaltung});
    if (instandhaltung != 0) summe.AddPosten(liste, 10, "Instandhaltung", {instandhaltung, instandhaltung});
    summe.AddSumme(liste, "Summe Ausgaben");
    return summe;
}

Entschuldung::Vergleich Entschuldung::AddEinnahmen(Aufstellung& liste, const Vergleich& ausgaben) const {
    const int jahr = JahrDanach(letztesJahr_);
    const CMoney miete = immo_.Mieteinnahmen(jahr);
    // The tax saving is worked out from the expenses less the rent: 5,000 against a rent of 6,000
    // gives -1,000, a profit instead of a loss.
    const auto ersparnis = [&](const CMoney& kosten) { return immo_.Steuerersparnis(jahr, CMoney(kosten - miete)); };
    const CMoney angelegt = sparplan_ + einmalanlage_ + fonds_;
    const CMoney& zins = immo_.IF_Zinssatz;

    Vergleich summe;
    if (miete != 0) summe.AddPosten(liste, 20, "Mieteinnahmen", {miete, miete});
    summe.AddPosten(liste, miete != 0 ? 10 : 20, "Steuerersparnis",
                    {ersparnis(ausgaben.mit), ersparnis(ausgaben.ohne)});
    // With the repayment the savings are used up and only a leftover credit earns interest;
    // without it they stay invested in full.
    if (verbleibend_ < 0 || angelegt != 0)
        summe.AddPosten(liste, 10, Zinssatz(zins) + " Zinsen aus Guthaben",
                        {verbleibend_ < 0 ? -verbleibend_ / 100 * zins : 0, angelegt / 100 * zins});
    summe.AddSumme(liste, "Summe Einnahmen");
    return summe;
}

std::string Entschuldung::TilgungAusDerMiete(CImmobilie& immo) {
    const int jahr = JahrDanach(immo.DatumFuer(CImmobilie::AbBezug).Jahr);
    const CMoney bedarf = immo.Darlehensbedarf();
    // Without a loan or a rent the sentence has nothing to say, and its blanks would be read as figures.
    if (bedarf <= 0 || immo.GetMieteProQm() <= 0) return {};
    immo.SteuerBerechnenBis(jahr);
    const CMoney ergebnis = -immo.AufwandVorInvestmentfonds(jahr);
    // The printed texts are read back for the product. If a surplus of 2,000 on 150,000 prints as
    // 1.33 percent, the amount shown is 150,000 x 1.33 / 100 = 1,995.
    const std::string darlehen = bedarf.Text(CMoney::Whole);
    const std::string satz = CMoney(bedarf != 0 ? ergebnis * 100 / bedarf : 0).ShortText();
    // A reader who multiplies the printed figures must arrive at the printed amount.
    const CMoney betrag = CMoney(darlehen) * CMoney(satz) / 100;
    return "Darlehen € " + darlehen + " x " + satz + "% Tilgung = € " + betrag.Text() +
           " das heißt: Aus der Vermietung mit € " + immo.GetMieteProQm().Text() +
           "/m² trägt sich die Immobilie mit ca. " + satz + "% Tilgung.";
}
