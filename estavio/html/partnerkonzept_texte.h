#pragma once

#include <string>

class CImmobilie;
struct Kapitalverzinsung;
struct Partnerkonzept;

/// The prose of the partner concept, as markup that is ready for a page.
namespace partnertexte {

// The letter
std::string Einleitung(const Partnerkonzept& konzept);
std::string IhreRente(const CImmobilie& immobilie, const Partnerkonzept& konzept);
std::string Rentabilitaet(const Kapitalverzinsung& rendite);
std::string Schlusswort(const CImmobilie& immobilie);
/// Closes both the letter and the risk notes.
std::string NurMitAngebotsunterlagen();

// The explanations
std::string KostenUndDarlehensbedarf(CImmobilie& immobilie);
std::string Prognose(CImmobilie& immobilie);

// The risk notes, in their order
std::string RisikenDerFinanzierung(const CImmobilie& immobilie);
std::string RisikenDerAnlage(const CImmobilie& immobilie);
std::string RisikenDerImmobilie(const CImmobilie& immobilie);
std::string RisikenDerInstandhaltung();

// What explanations and risk notes are written with
/// A paragraph under a bold heading, a blank line after the text before it.
std::string Absatz(const std::string& titel, const std::string& text);
/// The heading of a group of paragraphs.
std::string Kapitel(const std::string& titel);

}  // namespace partnertexte
