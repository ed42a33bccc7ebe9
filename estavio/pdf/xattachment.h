#pragma once

#include <string>

#include "kdFundus/tabelle.h"
#include "shared/bindata.h"

/// A file that is kept in the database. In every path, "\" counts as "/".
class CXAttachment : public CTabelle {
public:
    CBinData BinData;
    std::string Path;
    std::string Extension;  ///< Without the point.
    int Size = 0;           ///< In bytes.

    std::string TableName() const override { return "xattachment"; }

    // These return the key of the row; 0 when there is none, the file is missing or empty, or writing failed.

    /// Loads the row with this path.
    unsigned FindByPath(const std::string& path);
    /// Loads the row with this path, or else stores the file in a new one.
    unsigned AddFile(const std::string& path);
    /// Replaces the file of the loaded row.
    unsigned UpdateFile(const std::string& path);

protected:
    void BindColumns(CFeldListe& columns) override;
    static std::string Normalised(const std::string& path) { return Replaced(path, "\\", "/"); }

private:
    bool TakeFile(const std::string& path);
};
