#pragma once

#include <optional>
#include <string>

#include "estavio/pages/rechnung.h"

class CErwerber;
class CImmobilie;

/// The income tax of a buyer who is taxed by the tariff, without and with the property.
struct Veranlagung {
    std::string wessen;  ///< For the end of a label: ", " and the name, but empty for a sole buyer.
    CMoney einkommen;
    CMoney steuer;
    CMoney neuesEinkommen;
    CMoney neueSteuer;
};

/// The lines of one year's tax view, in print order. Lines with the amount 0 are in the lists; the pages leave them
/// out.
class Steueransicht {
public:
    /// Runs the fund plan and the tax of the years before, so the figures do not depend on what was printed earlier.
    Steueransicht(CImmobilie& immobilie, int jahr, Berichtsform form);

    // The result from letting

    /// Depreciation and deductible costs, without the cost items that the user entered.
    Rechnung Werbungskosten() const;
    /// "(abzgl. 25,00 % Selbstnutzung)" for a flat that is partly let; else empty.
    std::string Selbstnutzungshinweis() const;
    Posten AfASelbstnutzer() const;
    Posten Verlustvortrag() const;
    Posten Mieteinnahmen() const;
    /// With the loss carried in; a profit is negative.
    CMoney Gesamtverlust() const;
    /// `Gesamtverlust` under the label of its sign, as a positive amount: a loss or an income.
    Posten Vermietungsergebnis() const;

    // The income tax

    Veranlagung Veranlagen(CErwerber& erwerber) const;
    /// " (monatlich ca. EUR 100,--)" in the first year after the completion; else empty.
    std::string Monatshinweis(const CMoney& jahresbetrag) const;
    /// The change of the tax under the label of its sign, as a positive amount: a refund or an additional
    /// tax, with `Monatshinweis`.
    Posten Steuerwirkung() const;

    // The outlay

    /// These add up to `CImmobilie::Bruttobelastung`, and then an additional tax.
    Rechnung Belastungen() const;
    /// `CImmobilie::Bruttobelastung` with the additional tax of the year.
    CMoney Bruttobelastung() const;
    /// What lowers it, with the refund of tax; a rise of the tax is one of the `Belastungen`.
    Rechnung Entlastungen() const;
    /// Left out when the amount is 0 or the settings say so.
    std::optional<Posten> Tilgungsanteil() const;
    /// The monthly outlay or surplus without the trusted costs; nothing in a year that has none.
    std::optional<Posten> OhneVertrauteKosten() const;

private:
    bool ImKaufjahr() const;
    /// `text`, and in the year of the purchase the number of its months.
    std::string MitMonaten(const std::string& text, int monate) const;
    /// The line of a getter that leaves its label in the member `text`.
    Posten Beschriftet(CMoney (CImmobilie::*betrag)(int), const std::string& text) const;
    Rechnung Abschreibungen() const;
    Rechnung Finanzierungskosten() const;
    Posten Zinsen() const;
    Posten Tilgung() const;
    /// The rise of the tax in the year; 0 when it falls.
    CMoney Mehrsteuer() const;

    CImmobilie& immo_;
    int jahr_;
    Berichtsform form_;
};
