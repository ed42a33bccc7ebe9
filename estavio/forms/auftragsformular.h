#pragma once

#include <vector>

#include "estavio/forms/formular.h"
#include "shared/money.h"

/// The frame of the order forms: a title, the parties, the order itself and two pairs of lines to sign on.
class CAuftragsformular : public CFormular {
protected:
    struct Posten {
        std::string label;
        CMoney betrag;
    };

    /// Where the lines of a bill stand.
    struct Rechnungsspalten {
        float labelX;
        float amountX;   ///< The right edge of the amounts; the unit follows.
        float gap;       ///< In lines.
        float ruleDrop;  ///< From the line of the VAT to the rule below it, in lines.
    };

    /// These orders always charge the standard VAT of 19 percent, whatever the system's rates say.
    static constexpr double MwStSatz = 0.19;

    /// Prints the page, from the baseline `top` down.
    void PrintAuftrag(float top, std::string_view titel, const char* signer = "Unterschrift(en) Auftraggeber");
    /// What stands between the parties and the signatures, with the room to sign in. It may be called repeatedly.
    virtual void PrintInhalt() = 0;

    void PrintLeistungen(std::string_view intro, std::span<const char* const> leistungen);
    /// The net items, the VAT and the bold total, on which the cursor stays.
    void PrintRechnung(const Rechnungsspalten& spalten, const std::vector<Posten>& netto, const CMoney& mwst,
                       const CMoney& gesamt);
    /// The choice between the order, in the words of `wunsch`, and declining it.
    void PrintEntscheidung(const char* wunsch);
};
