// Depreciation of a new residential building (§ 7 and § 7b EStG).

#include <algorithm>
#include <cmath>

#include "estavio/property/immobilie.h"
#include "estavio/tax/afa_satz.h"
#include "estavio/tax/monate.h"

namespace {

/// § 7 Abs. 5 EStG, for buildings applied for or bought before 2006.
constexpr AfAStufe degressivBis2003[] = {{8, 5.0}, {6, 2.5}, {36, 1.25}};
constexpr AfAStufe degressivAb2004[] = {{10, 4.0}, {8, 2.5}, {32, 1.25}};

/// § 7 Abs. 4 EStG: the straight-line percent a year.
constexpr int linearAb2006 = 2;
constexpr int linearAb2023 = 3;
/// § 7 Abs. 5a EStG: the percent a year of the residual value, for a purchase whose binding contract was made after
/// the first day and before the second (as yyyymmdd).
constexpr int degressivAb2023 = 5;
constexpr long degressivNach = 2023'09'30;
constexpr long degressivVor = 2029'10'01;

/// § 7b EStG: the special depreciation, in full years from the completion.
constexpr AfAStufe sonderAfA[] = {{4, 5.0}};
constexpr int sonderAfAJahre = sonderAfA[0].jahre;

/// Writes a building off year by year: by a percent of the residual value, until a straight line over the remaining
/// months gives as much. That line then stays fixed. Deductions of other kinds lower the residual value.
class Restwertplan {
public:
    /// By then nothing is left.
    static constexpr int hoechstensJahre = Nutzungsmonate(linearAb2023) / 12 + 2;

    explicit Restwertplan(double grundlage) : rest_(grundlage) {}

    void Mindern(double betrag) { rest_ -= betrag; }

    void NaechstesJahr(int monate) {
        restVorher_ = rest_;
        monate_ = monate;
        const bool warDegressiv = degressiv_;
        // Comparing months, not the two amounts, keeps rounding from deciding the year in which they are equal.
        degressiv_ = restmonate_ > Nutzungsmonate(degressivAb2023);
        if (degressiv_) {
            betrag_ = rest_ * degressivAb2023 / 12 * monate / 100;
            restmonate_ -= monate;
        } else {
            // The line is drawn in the year of the switch, from what every deduction before it has left.
            if (warDegressiv) linear_ = rest_ * (100.0 / restmonate_ * 12) / 100;
            // The sizes count, since grants that exceed the costs make both negative.
            constexpr double halberCent = 0.005;
            betrag_ = std::abs(rest_) - std::abs(linear_) < halberCent ? rest_ : linear_;
        }
        rest_ -= betrag_;
    }

    double Betrag() const { return betrag_; }

    std::string Text() const {
        if (!degressiv_) return "Restwert-AfA";
        const std::string restwert = CMoney(restVorher_).Text(CMoney::Dashes);
        return AfAText(degressivAb2023, "degressive AfA für Neubau von " + restwert + " Restwert", monate_);
    }

private:
    double rest_;
    int restmonate_ = Nutzungsmonate(linearAb2023);
    double linear_ = 0;

    // The latest year.
    bool degressiv_ = true;
    double restVorher_ = 0;
    double betrag_ = 0;
    int monate_ = 0;
};

}  // namespace

bool CImmobilie::Neubau6x6_faehig() const {
    // Every property here is bought: the contract in the window, and the purchase by the end of the year of
    // completion. When construction began and the year of the building application do not count for a buyer.
    const long vertrag = Vertragsdatum().Long();
    return degressivNach < vertrag && vertrag < degressivVor && Kauf.Jahr <= FertigstellungFuerAfA().Jahr;
}

double CImmobilie::Neubau7bProzent(int jahr) const {
    const int letztesJahr = Neubau7bLetztesJahr();
    if (letztesJahr != 0 && jahr > letztesJahr) return 0;
    return AfASatz(sonderAfA, DatumFuer(AbFertigstellung).Jahr, jahr);
}

CMoney CImmobilie::afaNeubau(int jahr) {
    if (FertigstellungFuerAfA().Jahr >= 2023) return afaNeubauAb2023(jahr);
    if ((JahrBauantrag ? JahrBauantrag : Kauf.Jahr) >= 2006) return afaNeubauAb2006(jahr);
    return afaNeubauDegressiv(jahr);
}

CMoney CImmobilie::afaNeubauAb2023(int jahr) {
    if (Selbstnutzer()) return AfANeubauBetrag = 0;
    if (MitDegressiverAfA()) return afaNeubau6x6(jahr);
    return MitSonderAfA() ? afaNeubauAb2023_mit_7b(jahr) : afaNeubauLinear(jahr, linearAb2023);
}

CMoney CImmobilie::afaNeubauAb2006(int jahr) {
    if (Selbstnutzer()) return AfANeubauBetrag = 0;
    return MitSonderAfA() ? afaNeubauAb2006_mit_7b(jahr) : afaNeubauLinear(jahr, linearAb2006);
}

CMoney CImmobilie::afaNeubauAb2023_mit_7b(int jahr) {
    return afaNeubauLinearMit7b(jahr, linearAb2023);
}

CMoney CImmobilie::afaNeubauAb2006_mit_7b(int jahr) {
    return afaNeubauLinearMit7b(jahr, linearAb2006);
}

CMoney CImmobilie::afaNeubauDegressiv(int jahr) {
    if (Selbstnutzer()) return AfANeubauBetrag = 0;
    const bool ab2004 = Kauf.Jahr >= 2004 || JahrBauantrag >= 2004;
    const double prozent = AfASatz(ab2004 ? degressivAb2004 : degressivBis2003, DatumFuer(AbFertigstellung).Jahr, jahr);
    AfATextSetzen(AfANeubauText, prozent, "degressive AfA");
    return AfANeubauBetrag = BemessungsgrundlageNeubau() * prozent / 100;
}

int CImmobilie::MonateAbFertigstellung(int jahr, int laufzeit) const {
    // A buyer writes off from the purchase, never before it.
    const CDatum beginn = DatumFuer(AbFertigstellung);
    return MonateDerLaufzeit(jahr, beginn.Jahr, beginn.Monat, laufzeit);
}

CMoney CImmobilie::afaNeubauLinear(int jahr, int prozent) {
    const int monate = MonateAbFertigstellung(jahr, Nutzungsmonate(prozent));
    AfATextSetzen(AfANeubauText, prozent, "lineare AfA für Neubau", monate);
    return AfANeubauBetrag = BemessungsgrundlageNeubau() * prozent / 12 * monate / 100;
}

CMoney CImmobilie::afaNeubauLinearMit7b(int jahr, int prozent) {
    if (Selbstnutzer()) return AfANeubauBetrag = 0;
    if (AfASatz(sonderAfA, DatumFuer(AbFertigstellung).Jahr, jahr) != 0) return afaNeubauLinear(jahr, prozent);

    // After the special depreciation, what is left is spread evenly over the remaining months (§ 7a Abs. 9 EStG).
    const int laufzeit = Nutzungsmonate(prozent);
    const int erstesJahr = DatumFuer(AbFertigstellung).Jahr;
    const int verstrichen = MonateAbFertigstellung(erstesJahr, laufzeit) + 12 * (sonderAfAJahre - 1);
    // The special depreciation as far as it was taken: it may end before its years have run out.
    double sonderProzent = 0;
    for (int n = 0; n < sonderAfAJahre; ++n) sonderProzent += Neubau7bProzent(erstesJahr + n);
    const double restwert = BemessungsgrundlageNeubau() * (100 - verstrichen * prozent / 12.0) / 100 -
                            BemessungsgrundlageNeubau7b() * (sonderProzent / 100);
    const int monate = MonateAbFertigstellung(jahr, laufzeit);
    AfANeubauText = "Restwertabschreibung für Neubau, " + MonateText(monate);
    return AfANeubauBetrag = restwert * (100.0 / (laufzeit - verstrichen)) * monate / 100;
}

CMoney CImmobilie::afaNeubau6x6(int jahr) {
    const int erstesJahr = DatumFuer(AbFertigstellung).Jahr;
    if (jahr < erstesJahr) {
        AfANeubauText.clear();
        return AfANeubauBetrag = 0;
    }

    Restwertplan plan(BemessungsgrundlageNeubau().Value());
    const double sonderGrundlage = BemessungsgrundlageNeubau7b().Value();
    plan.NaechstesJahr(MonateAbFertigstellung(erstesJahr, Nutzungsmonate(linearAb2023)));
    const long folgejahre = std::min<long>(static_cast<long>(jahr) - erstesJahr, Restwertplan::hoechstensJahre);
    for (int n = 1; n <= folgejahre; ++n) {
        // Each year takes its percent of what the year before left, after its special depreciation too.
        plan.Mindern(sonderGrundlage * Neubau7bProzent(erstesJahr + n - 1) / 100);
        plan.NaechstesJahr(12);
    }
    AfANeubauText = plan.Text();
    return AfANeubauBetrag = plan.Betrag();
}

CMoney CImmobilie::afaNeubau7b(int jahr) {
    const double prozent = Neubau7bProzent(jahr);
    if (prozent == 0 || !MitSonderAfA()) return AfANeubau7bBetrag = 0;
    AfATextSetzen(AfANeubau7bText, prozent, "Sonderabschreibung für Neubau gemäß §7b EStG");
    return AfANeubau7bBetrag = BemessungsgrundlageNeubau7b() * prozent / 100;
}
