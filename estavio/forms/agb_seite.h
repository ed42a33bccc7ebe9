#pragma once

#include "estavio/pdf/pdf.h"

struct AGBAbschnitt;

/// The page of the terms of business, which follows invoices and serial letters.
///
/// `Assign` it to a writer whose page has ended, then call `Pdf`. It prints on the letter paper for following pages:
/// `Briefpapier2`, or that of the settings when this is empty. The writer's page count stays as it is.
class CAGBSeite : public CPDF {
public:
    void Pdf() override;

private:
    void ChooseBriefpapier();
    void PrintAbschnitt(const AGBAbschnitt& abschnitt);
};
