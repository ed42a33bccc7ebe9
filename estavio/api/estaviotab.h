#pragma once

#include <string>
#include <vector>

#include "kdFundus/tabelle.h"

/// One column of an overview table.
class CEstavioTabSpalte : public CTabelle {
public:
    unsigned IDEstavioTab = 0;
    std::string Spaltentitel;  ///< The `Name` of a `CITabellenSpalte`.
    int Reihenfolge = 0;       ///< The position in the table, from 1.

    /// Appends a column, unless the table is 0 or has one of that title.
    void Add(unsigned idEstavioTab, const std::string& titel);
    /// The key of that column, 0 without one. `Get` also loads it.
    unsigned Find(unsigned idEstavioTab, const std::string& titel) const;
    unsigned Get(unsigned idEstavioTab, const std::string& titel);

    /// Within this column's table; 0 when that has no columns.
    int GetMaxReihenfolge();
    void SetNextFreePos();
    /// True when the column changed places with its neighbour.
    bool MoveUp();
    bool MoveDown();
    /// Deletes the column and closes the gap in the positions.
    void Delete();

    std::string TableName() const override { return "estaviotabspalte"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};

/// An overview table of a report layout: one row a year, and the columns that the user chose.
class CEstavioTab : public CTabelle {
public:
    unsigned IDLayout = 0;
    std::string Tabellenname;  ///< The title; the tables are printed in its order.
    int ToPrint = 0;
    int SubText = 0;  ///< The investment summary is printed below the table.

    /// Gives a layout that has no table the two default ones.
    void Init(unsigned idLayout);
    /// Stores the table "unbenannt", without columns. Returns its key, 0 on failure.
    unsigned Add(unsigned idLayout);
    /// Deletes the table with its columns.
    void DeleteComplete();

    /// The stored columns in their order.
    std::vector<CEstavioTabSpalte> GetColumns() const;
    /// False on failure.
    bool DeleteColumns() const;
    /// Replaces the columns by all that a property offers.
    void AddAllColumns() const;

    std::string TableName() const override { return "estaviotab"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
