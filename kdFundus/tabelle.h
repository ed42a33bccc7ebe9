#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "kdFundus/text.h"
#include "shared/feld.h"
#include "shared/result.h"

class CDatenbank;
struct TransactionOutcome;

/// Base of all records: one object holds one row of its table.
///
/// A record class names its table in `TableName` and binds its members in `BindColumns`, which is called when the
/// object first meets the database. So records are cheap to make, and the compiler's copy and assignment are right:
/// they take all values, the key included, and a copied, assigned or sliced record stays bound to its own members.
///
/// A missing table is created on first use. Without a database, reads give nothing and writes return 0.
///
/// Two users: every connection runs at READ COMMITTED, also one adopted from a host. Each statement, inside a
/// transaction too, sees what others have committed before it began, and a locking read locks the rows that it finds
/// and no gap beside them, so that clerks who insert next to each other do not wait for each other. What a check reads
/// plainly may change before the write: a check that guards a write reads through `LockingQuery`.
class CTabelle {
public:
    /// SQL values by column name, in column order.
    using ColumnValues = std::vector<std::pair<std::string, std::string>>;

    /// The key of the row, when the class binds it to the column "ID"; 0 for a record that is not stored.
    unsigned ID = 0;

    virtual ~CTabelle() = default;

    /// Sets all bound members to 0 or empty.
    virtual void Blank();
    virtual void SetID(unsigned id);
    /// Copies all rows of this table, with their keys, into the same table of `target`. 1 on success.
    virtual int Export(CDatenbank* target);
    /// Inserts when the key is 0, else updates. Returns the key, 0 on failure.
    ///
    /// A record that was read from its row, or last wrote it, updates there only the columns that it has changed
    /// since, so that what another user changed in the other columns meanwhile stands; with nothing changed it
    /// writes nothing. Without that knowledge (a record filled by hand) it writes all. A revert takes back nothing of
    /// what the record knows, so an edit taken back is not written again.
    ///
    /// A rollback takes back what the record learnt inside the transaction by its own writes, so that what they
    /// would have stored is written again. What it read there it keeps, also where it first met its row there: the
    /// row may hold otherwise after the rollback, so the record is unsure of it, and a save writes only the columns
    /// that its caller has changed since that read. So no save writes a column that its caller left as read.
    /// Fails when the row is gone.
    virtual unsigned Save();
    virtual unsigned QuickSave();
    /// Removes rows whose parent is gone; nothing here. See `DeleteOrphans`.
    virtual void DeleteUnuseables() {}
    /// Adds a new row whatever the key holds. Leaves the new key in the record and returns it; both 0 on failure.
    virtual unsigned Insert();
    /// Writes all columns but the key to the rows that meet the condition (given without "WHERE"), or with an empty
    /// one to the record's own row, there only those changed as `Save` says. 1 when the statement ran or nothing was
    /// to be written; 0 on failure, and for key 0 without a condition.
    virtual int Update(const char* where = "");
    /// Chooses rows and answers like `Update`.
    virtual int Delete(const char* where = "");
    /// The quick forms do the plain write, without what a subclass adds to `Insert`, `Update` and `Delete`.
    /// `keepKey` inserts under the key that the record holds.
    virtual unsigned QuickInsert(bool keepKey = false);
    virtual int QuickUpdate();
    virtual int QuickDelete(const char* where = "");

    /// The value of the member bound to "ID".
    unsigned GetID() { return Columns().GetID(); }

    /// Loads the row with this key and returns the key. Without such a row only the key changes, to 0.
    unsigned Seek(unsigned id);
    /// Loads the first row that meets the condition, which may end in an ORDER BY of its own; "ID" decides last.
    /// Answers like `Seek`.
    [[gnu::format(printf, 2, 3)]] unsigned SeekWhere(const char* condition, ...);
    /// All columns of the rows that meet the condition, ordered like `SeekWhere`.
    [[gnu::format(printf, 2, 3)]] CResult SelectWhere(const char* condition, ...);
    /// Fills the members whose columns the row has; no row blanks the record.
    void GetData(const CRow& row);
    /// Makes the next update of the record's own row write this column even when it holds what was read, as a
    /// booking must when it sets a state.
    void MarkChanged(std::string_view column);

    /// Runs a statement. The result is null on failure, and for statements that select nothing.
    CResult Query(std::string_view statement);
    [[gnu::format(printf, 2, 3)]] CResult NewQuery(const char* format, ...);
    /// A locking read: runs a SELECT like `NewQuery` and locks the rows it reads until the transaction ends, so that
    /// another user's write or locking read of them waits for the commit. It sees the rows as they are now, and waits
    /// for a row that another transaction is writing, where a plain read sees what was last committed and leaves the
    /// row free for others to change: a check that guards a write reads through this inside the write's transaction.
    /// It locks only rows that exist: a row that another user inserts meanwhile is not kept out. Outside a transaction
    /// the lock ends with the statement. The rows of a subquery are read plainly: a check that depends on them locks
    /// them in a statement of their own.
    [[gnu::format(printf, 2, 3)]] CResult LockingQuery(const char* format, ...);
    /// Runs a statement that writes. True when it ran.
    [[gnu::format(printf, 2, 3)]] bool Execute(const char* format, ...);
    /// Writes the selected rows to a file, without a header. A field that holds the separator, a quote or a line
    /// end is quoted. 1 on success.
    int QueryInFile(std::string_view statement, const std::string& path, std::string_view separator,
                    std::string_view lineEnd);

    /// The table without its database.
    virtual std::string TableName() const = 0;
    /// What to write after FROM or JOIN; the table exists afterwards. The pointer lives as long as the record.
    const char* GetFullTableName();
    /// `Exists(waitForOthers)`: the table check that waits for others who are using a table it must alter.
    static constexpr int waitForOthers = 2;
    /// 1 when the table exists. With `create` (1), the table check: a missing table is made, and a table made before
    /// gets the columns and indexes it lacks and room where it holds a column narrower than declared; none is dropped
    /// or narrowed. Such an alteration never waits for another connection that is using the table, for meanwhile
    /// every statement on the table would wait behind it: it tries a few times within a third of a second, then writes
    /// one line, the result is 0, and the next check tries again. With `waitForOthers` it waits for them instead, as
    /// long as the server lets a statement wait for a table, and the readers of the table wait with it: for an
    /// installation's check while nobody works.
    int Exists(int create = 0);
    int Optimize();

    CFeldListe& Columns();
    /// Null or -1 for an unknown column; case is ignored.
    CFeld* GetFeld(std::string_view name);
    int GetFieldIndex(std::string_view name);
    /// `text` as the column would store it, cut to its width. Look rows up by this, or a long value is never found.
    std::string AsStored(std::string_view column, std::string_view text);
    /// True when every value that the record stores whole (`CFeldListe::StoreWhole`) fits its column. Otherwise tells
    /// the user which does not and what its column holds, fails the open transaction and is false; every write asks
    /// this first, and writes nothing then.
    bool StoresWhole();
    /// The pattern, for between the quotes after LIKE, of the values of `column` that begin with `text`, which is
    /// taken literally. A text longer than the column begins no value; it is cut to one character more, which still
    /// finds none, so that a long paste does not make a long statement.
    std::string BeginningWith(std::string_view column, std::string_view text);

    /// Null returns to the default database. The database must outlive the record.
    void SetDatabase(CDatenbank* database) { binding_.database = database; }
    CDatenbank* GetDatabase() const;
    /// Fails the transaction open on the record's connection, as a failed statement does, so that the caller's
    /// transaction cannot commit the rest of what it meant to write. Nothing outside a transaction.
    void FailTransaction() const;

    /// Reverts the writes of all records since the innermost `CUndoScope` began. With `ask` the user confirms first.
    /// False when declined, or when a row could not be restored. The records keep what they know of their rows.
    static bool UndoChanges(bool ask = false);
    /// Accepts those writes: they pass to the enclosing scope, if there is one.
    static void ClearUndoList();

protected:
    CTabelle() = default;
    CTabelle(const CTabelle&) = default;
    CTabelle& operator=(const CTabelle&) = default;

    /// Adds the columns in table order. A subclass that appends columns calls its base first.
    virtual void BindColumns(CFeldListe& columns) = 0;

    /// Deletes the rows whose `column` is not the key of a row of `parent`.
    bool DeleteOrphans(const char* column, CTabelle&& parent);

    /// Runs "ALTER TABLE" on the record's table with `changes`, outside a transaction only. With `wait`, as the table
    /// check with `waitForOthers` alters; otherwise it gives up while another connection is using the table, as the
    /// plain table check does, and writes `why` as one line. True when the table was altered.
    bool AlterTable(const std::string& changes, bool wait, const std::string& why);

private:
    bool EnsureTable(CDatenbank& database);
    bool Run(std::string_view statement);
    int UpdateRows(const char* where);
    std::string RowCondition(const char* where);
    /// Notes these SQL values, by column, as what the record's row holds now; with `fresh`, forgets the others.
    void Remember(const ColumnValues& values, bool fresh);
    /// Forgets what the row holds.
    void Forget();
    /// Inside a transaction, keeps what the record knew before it, for a rollback; it first settles an ended one.
    void FollowTransaction();
    /// True when `known_` still tells what the record's own row held when it was last read or written.
    bool KnowsRow();

    /// What the record last read from its row or wrote there, as SQL values by column. It goes with the values when
    /// a record is copied or assigned.
    struct Known {
        /// A record of another class, assigned through a common base, has another table.
        const std::type_info* type = nullptr;
        unsigned id = 0;
        /// Shared by the copies of a record until one of them changes it, so that a copy costs no copy of the map.
        std::shared_ptr<std::map<std::string, std::string>> values;
        /// The transaction in which the record learnt this, and what it is to know should that be rolled back: what it
        /// knew before, or what it read there since. Both null outside one.
        std::shared_ptr<const TransactionOutcome> transaction;
        std::shared_ptr<const Known> before;

        /// The value noted for the column; null when none is.
        const std::string* Find(const std::string& column) const;
        /// The map for a change, made this record's own first.
        std::map<std::string, std::string>& Own();
    };
    /// What the record knows after a rollback, now that it has read its row inside the transaction: what it read,
    /// but for the columns that it wrote there itself, which it knows as `previous.before` does.
    std::shared_ptr<const Known> KnownAfterRollback(const Known& previous) const;
    Known known_;

    /// What ties this very object to its table. A copy starts unbound on the same database; assignment changes nothing.
    struct Binding {
        Binding() = default;
        Binding(const Binding& other) : database(other.database) {}
        Binding& operator=(const Binding&) { return *this; }

        CDatenbank* database = nullptr;
        const std::type_info* boundAs = nullptr;
        CFeldListe columns;
        std::string fullName;
    };
    Binding binding_;
};

/// The rows of a result as records, each read into a fresh one: `ReadAll<CZinssatz>(satz.SelectWhere(...))`.
template <class Record>
std::vector<Record> ReadAll(const CResult& result) {
    std::vector<Record> records(result.GetNumRows());
    for (int i = 0; i < result.GetNumRows(); ++i) records[i].GetData(result.FetchRow(i));
    return records;
}
