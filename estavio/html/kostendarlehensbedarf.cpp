// The HTML page that leads from the costs of the purchase to the loan need.

#include "estavio/html/rechnung_rows.h"
#include "estavio/html/seitenrahmen.h"
#include "estavio/html/table_rows.h"
#include "estavio/pages/kostenposten.h"
#include "estavio/property/immobilie.h"
#include "platform/desktop/output.h"

namespace {

using output::Write;

// Only an amount of exactly 0 drops the row; a negative one is still printed.
void PrintSumme(const std::string& text, const CMoney& betrag) {
    if (betrag != 0) sum_row(Bold(text), betrag);
}

// Gives the label of the price row. With XRQ() it is one fixed text. Otherwise the parts of the
// price follow in small print, each built with a leading ", ": a building and a plot give ",
// Gebäude …, Grundstück …", and cutting the first two characters leaves a plain list.
std::string KaufpreisText(const CImmobilie& immobilie) {
    if (immobilie.XRQ()) return "Kaufpreis Wohnung (inkl. Grundstücksanteil)";
    const CMoney gebaeude = immobilie.KpAltbau + immobilie.KpNeubau + immobilie.KpNeubauGewerbe;
    // Only the parts that have a price are named.
    std::string teile = (gebaeude != 0 ? ", Gebäude " + gebaeude.Text(CMoney::Dashes) : "") +
                        (immobilie.KpGrund != 0 ? ", Grundstück " + immobilie.KpGrund.Text(CMoney::Dashes) : "") +
                        kostenposten::Aussenanlagen(immobilie, CMoney::Dashes);
    // This has to come before the substr(2) below, which would throw on an empty string.
    if (teile.empty()) return "Kaufpreis";
    return "Kaufpreis<small><br>\n" + teile.substr(2) + "</small>";
}

// The first row carries the price of the property alone, since garages, grants and marketing
// follow as rows of their own.
void PrintKaufpreis(const CImmobilie& immobilie) {
    posten_rows({{KaufpreisText(immobilie), immobilie.KaufpreisNurObjekt()}});
    posten_rows(kostenposten::GaragenUndStellplaetze(immobilie));
    posten_rows({kostenposten::Zuschuss(immobilie, "Kostenzuschuss", immobilie.AltbauZuschuss()),
                 kostenposten::Neubauzuschuss(immobilie),
                 kostenposten::UebrigerZuschuss(immobilie),
                 {"Marketing", immobilie.Marketing}});
}

/// The partner concept names no rates.
void PrintGebuehren(CImmobilie& immobilie) {
    // These entries are local, so changing their texts below affects neither the amounts nor the
    // property.
    Posten steuer = kostenposten::Grunderwerbsteuer(immobilie);
    Posten notar{"Notar- und Gerichtskosten", immobilie.Notargebuehr()};
    Posten makler = kostenposten::Makler(immobilie);
    // Here the whole text is replaced, not extended, so whatever kostenposten put into the label
    // is gone.
    if (immobilie.XRQ()) {
        steuer.text = "Grunderwerbsteuer";
        makler.text = immobilie.Maklerbezeichnung;
    } else {
        if (immobilie.Erbpachtzinsen != 0) steuer.text += Format("<small> %s</small>", kostenposten::erbpachtHinweis);
        // The rate goes in front of the label set above, which gives "ca. … % Notar- und
        // Gerichtskosten". The percent sign is written as an HTML entity.
        notar.text = "ca. " + immobilie.NotarProzent.Text(2) + " &#x25; " + notar.text;
    }
    posten_rows({steuer, notar, makler});
}

void PrintWeitereKosten(CImmobilie& immobilie) {
    // Works on a local entry because this page adds a line break to its text.
    Posten fondseinlage = kostenposten::Fondseinlage(immobilie);
    fondseinlage.text += "<br>\n";
    posten_rows(kostenposten::Mitfinanziertes(immobilie));
    posten_rows({{"Bankgebühren", immobilie.sumBearbeitung()},
                 {immobilie.KuecheBezeichnung, immobilie.GetKueche()},
                 {immobilie.MoebelBezeichnung, immobilie.GetMoebel()},
                 {immobilie.ZusatzKostenText, immobilie.ZusatzKosten},
                 fondseinlage,
                 kostenposten::Bauspareinlage(immobilie)});
    immobilie.listWerbkost(0);
    posten_rows({{"./. " + kostenposten::Foerderprogramm(), immobilie.FGMZuschuss}});
}

// Writes the cost rows in page order. The renovation has two possible places, before or after the
// fees; both tests use the same flag, fetched once, so the block is printed exactly once.
void PrintKosten(CImmobilie& immobilie) {
    const std::vector<Posten> sanierung = kostenposten::Sanierung(immobilie, "Sanierungskosten");
    const bool sanierungZuerst = kostenposten::SanierungVorGebuehren(immobilie);
    PrintKaufpreis(immobilie);
    if (sanierungZuerst) posten_rows(sanierung);
    PrintGebuehren(immobilie);
    if (!sanierungZuerst) posten_rows(sanierung);
    PrintWeitereKosten(immobilie);
    line_row();
}

// Reads as a calculation from top to bottom: costs of 200,000 less equity of 40,000 leave a need
// of 160,000, and a Disagio of 8,000 leads to a loan of 168,000. The amounts themselves come from
// the property; nothing is added up here.
void PrintBedarf(CImmobilie& immobilie) {
    PrintSumme("Gesamtkosten", immobilie.Gesamtaufwand());
    posten_rows({{"./. Eigenkapital", immobilie.Eigenkapital()}});
    line_row();
    // Without a Disagio the step in between is left out, and the loan follows directly on the
    // equity.
    if (kostenposten::MitDisagio(immobilie)) {
        posten_rows(
            {{"<b>Finanzierungsbedarf</b>", immobilie.Finanzierungsbedarf()}, {"+ Disagio", immobilie.sumDisagio()}});
        line_row();
    }
    PrintSumme(immobilie.XRQ() ? "Fremdkapital" : "Darlehensbedarf", immobilie.Darlehensbedarf());
}

}  // namespace

void CImmobilie::KostenDarlehensbedarfDrucken(int print) {
    ++Seitenzaehler;
    open_page_box();
    HTMLKopf(print, !XRQ());
    next_page_box_row("align=left valign=bottom");
    HTMLAnker("KostenundDarlehensbedarf");

    next_page_box_row("align=left valign=top");
    // Without a cost, equity or loan the heading would stand over an empty table.
    if (Gesamtaufwand() != 0 || Eigenkapital() != 0 || Darlehensbedarf() != 0) {
        Write(Format("<table border=0 cellpadding=\"%d\" width=600 align=\"center\">\n", XRQ() ? 2 : 4));
        heading_row(XRQ() ? "<b>Kosten und Darlehensbedarf nebst Erläuterungen</b>"
                          : "<h2>Kosten und Darlehensbedarf</h2>");
        PrintKosten(*this);
        PrintBedarf(*this);
        Write("</table>\n");
    }
    next_page_box_row("align=left valign=bottom");
    // Stands outside the condition above, so the loans are listed even when the cost table is left
    // out.
    listDarlehen();

    // With XRQ() the explanations take the place of the foot, so printed_by_kandora is called only
    // in the other branch.
    if (XRQ()) {
        next_page_box_row("align=left valign=center");
        XRQErlaeuterungenKostenDarlehensbedarf();
    } else {
        next_page_box_row("align=left valign=bottom");
        printed_by_kandora(this);
    }
    close_document();
}
