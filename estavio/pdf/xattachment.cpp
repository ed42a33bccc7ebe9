#include "estavio/pdf/xattachment.h"

void CXAttachment::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("BinData", BinData);
    columns.Add("Path", Path);
    columns.Add("Size", Size, 20, 0, Indexed);
    columns.Add("Extension", Extension, 20, 0, Indexed);
}

unsigned CXAttachment::FindByPath(const std::string& path) {
    return SeekWhere("Path='%s'", Escape(Normalised(path)).c_str());
}

unsigned CXAttachment::AddFile(const std::string& path) {
    const std::string file = Normalised(path);
    if (FindByPath(file)) return ID;
    return TakeFile(file) ? Insert() : 0;
}

unsigned CXAttachment::UpdateFile(const std::string& path) {
    return ID != 0 && TakeFile(Normalised(path)) && Update() ? ID : 0;
}

/// Leaves the record as it was when the file gives no bytes.
bool CXAttachment::TakeFile(const std::string& path) {
    CBinData file;
    if (file.LoadFromFile(path) == 0) return false;
    BinData = std::move(file);
    Size = BinData.GetLength();
    Extension = GetAfterLast(path, ".");
    Path = path;
    return true;
}
