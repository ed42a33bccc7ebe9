#pragma once

#include <span>
#include <string>
#include <vector>

#include "kdMercato/printing/mercato_pdf.h"
#include "kdMercato/records/artikel.h"
#include "shared/datum.h"
#include "shared/global.h"

/// The price list: articles by manufacturer, designation and second feature, with bookmarks for all three.
/// `Title` is printed on every page.
class CPreisliste : public CMercatoPDF {
public:
    /// The short code of the manufacturer to list, of which the initial counts; empty for all.
    std::string HKurzAuswahl;
    /// Printed together below the manufacturer's name.
    std::string Untertitel;
    CDatum Datum;

protected:
    /// Articles that follow each other in the list.
    using Gruppe = std::span<const COldArtikel>;

    void Pdf() override;
    void PdfPageHeader() override;
    void PdfPageFooter();
    void PdfNextPage() override;

    /// The articles of a manufacturer, of one designation, and of one second feature.
    void PdfListArtikel(Gruppe artikel);
    void PdfListMerkmal2(Gruppe artikel);
    void PdfListMerkmal3(Gruppe artikel);
    /// The height of a designation's first group, and of one group.
    long GetHightOfArtikelList(Gruppe artikel) const;
    long GetHightOfMerkmal2List(Gruppe artikel) const;

    CGlobal Einstellungen;
    COldArtikel ArtikelHersteller;  ///< An article of the manufacturer being printed.
    std::string LetzterHersteller;
    /// The latest bookmarks; 0 is the top level.
    int BookmarkHersteller = 0;
    int BookmarkBezeichnung = 0;
    int BookmarkMerkmal2 = 0;

private:
    void BeginGruppe(long height);
    void PdfUeberschrift(const std::string& text, float x, int font);
    void AddBookmark(int& bookmark, const std::string& text, int parent);
    void PdfZeile(const Artikeldaten& artikel, const Artikeldaten& vorige);
    /// How far below the row's line the last line of its wrapped article number and features stands.
    float Merkmaltiefe(const Artikeldaten& artikel, const Artikeldaten& vorige);
    /// The lines of the row's article number, none where it is that of the row before.
    std::vector<std::string> Referenzzeilen(const Artikeldaten& artikel, const Artikeldaten& vorige) const;
    float Zeilenabstand() const;
};
