#pragma once

#include "estavio/forms/formular.h"

/// The consent of the first two buyers to entering the project's data into the KfW's eligibility check.
/// It shows the logo "pictures/KFW.jpg" of `Programmpfad`, if the installation has one.
class CKFWEinwilligung : public CFormular {
public:
    void Pdf() override;

private:
    void PrintLogo();
    void PrintAbschnitt(std::string_view titel, float gap);
    void PrintAntragsteller();
    void PrintSachverstaendigen();
    void PrintNutzung();
    void PrintUnterschriftsfeld();

    /// A labelled field. `second` is the co-applicant's value.
    void PrintFeld(std::string_view label, std::string_view value, std::string_view second = {});
    void PrintOrtsfelder(std::string_view plz, std::string_view ort, std::string_view second = {});
    /// The values in an open frame from `left` to `right`.
    void PrintRahmen(float left, float right, std::string_view value, std::string_view second);
};
