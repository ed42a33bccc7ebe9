#include "estavio/property/immobild.h"

void CImmoBild::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDImmobilie", IDImmobilie, 10, 0, Indexed);
    columns.Add("IDXPic", IDXPic, 10, 0, Indexed);
    columns.Add("Type", Type, 10, 0, Indexed);
}

unsigned CImmoBild::Get(unsigned immobilie, unsigned type) {
    IDXPic = 0;
    // A report asks for each of its page types: all of them in one statement, which a `CReadCache` then answers.
    for (const CRow& row : SelectWhere("IDImmobilie=%u", immobilie))
        if (static_cast<unsigned>(row.GetLongField("Type")) == type) {
            GetData(row);
            break;
        }
    return IDXPic;
}

unsigned CImmoBild::Get(unsigned immobilie, unsigned type, unsigned picture) {
    return SeekWhere("IDImmobilie=%u AND Type=%u AND IDXPic=%u", immobilie, type, picture);
}

unsigned CImmoBild::Add(unsigned immobilie, unsigned type, unsigned picture) {
    if (immobilie == 0 || picture == 0) return 0;
    if (Get(immobilie, type, picture)) return ID;

    // The key is 0 now; it becomes that of the link to replace, if there is one.
    Get(immobilie, type);
    IDImmobilie = immobilie;
    Type = type;
    IDXPic = picture;
    return QuickSave();
}
