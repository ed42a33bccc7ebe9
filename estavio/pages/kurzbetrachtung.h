#pragma once

#include "estavio/pages/blockseite.h"

struct KurzbetrachtungWerte;

/// The short view: what the purchase costs, how it is financed, and what a month of the first full year comes to.
class CKurzbetrachtung : public CBlockSeite {
public:
    CKurzbetrachtung();

private:
    Abschnitte Inhalt() override;
    PDFBlock Titel();
    PDFBlock Phasenkopf(const std::string& titel, const std::string& hinweis);
    PDFBlock Gesamtaufwand();
    PDFBlock Liquiditaet(const KurzbetrachtungWerte& werte);
    PDFBlock Monatsrechnung(const KurzbetrachtungWerte& werte);
    PDFBlock Schluss(const KurzbetrachtungWerte& werte);
};
