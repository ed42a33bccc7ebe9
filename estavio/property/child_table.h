#pragma once

#include "kdFundus/tabelle.h"
#include "kdFundus/transaction.h"

class CEinkommen;
class CSteuerdaten;
class CTilgungssatz;
class CVKosten;
class CZinssatz;

/// The column that ties a child row to its owner: a property, a loan or an address.
template <class Record>
inline constexpr const char* ownerColumn = "IDImmobilie";
template <>
inline constexpr const char* ownerColumn<CVKosten> = "IDParent";
template <>
inline constexpr const char* ownerColumn<CZinssatz> = "IDDarlehen";
template <>
inline constexpr const char* ownerColumn<CTilgungssatz> = "IDDarlehen";
template <>
inline constexpr const char* ownerColumn<CEinkommen> = "IDAdr";
template <>
inline constexpr const char* ownerColumn<CSteuerdaten> = "IDAdr";

/// Reads and writes all rows that one owner has in the table of `Record`. The rows to write may come from any table
/// with the same columns. Rows with the owner 0 belong to nobody, and are neither read nor changed.
template <class Record>
class ChildTable : public Record {
public:
    /// Null is the default database.
    explicit ChildTable(CDatenbank* database = nullptr) { this->SetDatabase(database); }

    /// In the order of their keys; the null result on failure.
    CResult RowsOf(unsigned owner) { return this->SelectWhere("%s", Condition(owner).c_str()); }

    /// The keys of the owner's rows as they are now, also those that another connection stored after the transaction
    /// began; they stay locked until it ends.
    CResult LockKeysOf(unsigned owner) {
        return this->LockingQuery("SELECT ID FROM %s WHERE %s", this->GetFullTableName(), Condition(owner).c_str());
    }

    bool DeleteRows(unsigned owner) { return this->QuickDelete(Condition(owner).c_str()); }

    /// Gives the owner a copy of each row, as `adjust` leaves it. This and the next write all or nothing, and fail for
    /// the null result.
    template <class Adjust = void (*)(Record&)>
    bool AppendRows(unsigned owner, const CResult& rows, Adjust adjust = Unchanged) {
        if (owner == 0 || !rows) return false;
        const auto append = [&] {
            for (const CRow& row : rows) {
                this->GetData(row);
                this->GetFeld(ownerColumn<Record>)->SetInt(static_cast<int>(owner));
                adjust(*this);
                this->QuickInsert();
            }
            return true;
        };
        return CTransaction::Retried(append, nullptr, *this);
    }

    template <class Adjust = void (*)(Record&)>
    bool ReplaceRows(unsigned owner, const CResult& rows, Adjust adjust = Unchanged) {
        if (!rows) return false;
        return CTransaction::Retried([&] { return DeleteRows(owner) && AppendRows(owner, rows, adjust); }, nullptr,
                                     *this);
    }

private:
    static void Unchanged(Record&) {}
    static std::string Condition(unsigned owner) {
        return owner != 0 ? Format("%s=%u", ownerColumn<Record>, owner) : "FALSE";
    }
};

/// A new record in the database of `neighbour`.
template <class Record>
Record RecordBeside(const CTabelle& neighbour) {
    Record record;
    record.SetDatabase(neighbour.GetDatabase());
    return record;
}
