/*
 * Stores four addresses whose search words contain LIKE wildcards or similar characters, then
 * types beginnings into the search dialog and compares the listed rows.
 */
#include "kdFundus/ui/adresse_suchen.h"

#include "tests/support/ui/dialog_test.h"

namespace {

using AdresseSuchen = DialogTest;

TEST_F(AdresseSuchen, TheTypedBeginningIsTakenLiterally) {
    for (const char* suchbegriff : {"AB-1", "A_1", "100%", "C\\D"}) {
        CAdresse adresse;
        adresse.Suchbegriff = suchbegriff;
        adresse.Insert();
    }
    // "A_" must not bring AB-1, which an underscore acting as a wildcard would match; a lone "%"
    // would list all four.
    const std::pair<const char*, Lines> cases[] = {
        {"A", {"AB-1|||", "A_1|||"}},
        {"A_", {"A_1|||"}},
        {"100%", {"100%|||"}},
        {"C\\", {"C\\D|||"}},
        {"%", {}},
        {"_", {}},
        {"\\", {}},
    };
    for (const auto& [text, rows] : cases) {
        CAdresseSuchen dialog;
        Run(dialog, [&] {
            Enter(CAdresseSuchen::Suchtext, text);
            EXPECT_EQ(Rows(List(CAdresseSuchen::Liste)), rows) << text;
            Press(Qt::Key_Escape);
        });
    }
}

}  // namespace
