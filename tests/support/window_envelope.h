#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "estavio/parties/adresse.h"
#include "tests/support/pdf_check.h"

/// The field that the window of an envelope shows on an A4 letter, in points from the paper's lower left corner: the
/// address zone below the field's note zone lies 62.7 mm to 90 mm below the top edge, and the field ends 105 mm from
/// the left edge.
namespace window_envelope {

constexpr double mm = 72 / 25.4;
constexpr double zoneTop = 842 - 62.7 * mm, zoneBottom = 842 - 90 * mm, fieldRight = 105 * mm;

/// Every word inside the address zone, in the letters' 10 pt.
inline void ExpectInside(const std::vector<PdfWord>& words) {
    for (const PdfWord& word : words) {
        EXPECT_LE(word.right, fieldRight) << word.text;
        EXPECT_LE(word.top, zoneTop) << word.text;
        EXPECT_GE(word.bottom, zoneBottom) << word.text;
        EXPECT_NEAR(word.FontSize(), 10, 0.05) << word.text;
    }
}

/// A company name of 99 characters and a contact person of 69, "Herrn Prof. Dr. … von Hohenberg", which wrap onto
/// three lines and two in the field. The person is to be stored with the address.
inline void LongCompanyAndContact(CAdresse& firma, CPerson& person) {
    firma.FirmenName =
        "Gemeinnützige Wohnungsbaugesellschaft für Arbeitnehmer und Angestellte der Region Süd mbH & Co. KG";
    person.Anrede = "Herrn";
    person.Titel = "Prof. Dr.";
    person.Vorname = "Maximilian Alexander Friedrich";
    person.Name = "Freiherr von Hohenberg";
}

}  // namespace window_envelope
