#include "estavio/forms/auftragsformular.h"

namespace {

// ---- Wording ----

namespace text {

constexpr char auftraggeber[] = "Auftraggeber:";
constexpr char ankreuzen[] = "Zutreffendes bitte ankreuzen:";
constexpr char ablehnung[] = "Der/die Unterzeichnende/n wünscht/wünschen diese Leistungen NICHT.";
constexpr char mwst[] = "MwSt.";
constexpr char gesamt[] = "Gesamt";

}  // namespace text

}  // namespace

// ---- Layout ----

void CAuftragsformular::PrintAuftrag(float top, std::string_view titel, const char* signer) {
    // The footer gives way to the signatures, as far as a printer still reaches it.
    constexpr float lowestCursor = 36;
    SetGeometry(60, 12);
    BeginPage(top);
    PrintTitel(titel);
    FitAbove(lowestCursor, [&] {
        PrintParteien(text::auftraggeber, 3);
        PrintInhalt();
        PrintBeideUnterschriften(signer);
    });
    PdfPageFooter();
}

void CAuftragsformular::PrintLeistungen(std::string_view intro, std::span<const char* const> leistungen) {
    PrintAbsatz(intro, 1.5);
    PrintPunkte(leistungen, LeftX + 50, 1.5, 2);
}

void CAuftragsformular::PrintRechnung(const Rechnungsspalten& spalten, const std::vector<Posten>& netto,
                                      const CMoney& mwst, const CMoney& gesamt) {
    constexpr float amountWidth = 65;
    const float unitX = spalten.amountX + 30;
    const auto print = [&](const Posten& posten) {
        ShowBetween(posten.label, spalten.labelX, spalten.amountX - amountWidth);
        ShowFitted(BetragOderLinie(posten.betrag, 10), spalten.amountX, Y, amountWidth, PDF_RIGHT);
        ShowRight("EUR", unitX);
    };
    for (const Posten& posten : netto) {
        print(posten);
        nl(spalten.gap);
    }
    print({text::mwst, mwst});
    Rule(spalten.labelX, unitX, Y - spalten.ruleDrop * LineHeight, 1);
    CPDF::nl(spalten.gap);  // The rule needs all of this gap.
    UseFont(FontBold);
    print({text::gesamt, gesamt});
    UseFont(FontNormal);
}

void CAuftragsformular::PrintEntscheidung(const char* wunsch) {
    PrintAbsatz(text::ankreuzen, 2);
    const char* const choices[] = {wunsch, text::ablehnung};
    PrintAuswahl(choices, LeftX, 8);
}
