#include "estavio/parties/lookup.h"

namespace parties {

std::string ColumnIs(CTabelle& record, const char* column, std::string_view text) {
    return QuoteName(column) + "='" + Escape(record.AsStored(column, text)) + "'";
}

std::string ColumnIsExactly(CTabelle& record, const char* column, std::string_view text) {
    return "BINARY " + QuoteName(column) + "=BINARY '" + Escape(record.AsStored(column, text)) + "'";
}

std::string KeyIs(CTabelle& record, const char* column, std::string_view key) {
    return ColumnIs(record, column, key) + " AND " + QuoteName(column) + "!=''";
}

unsigned LoadIfFound(CTabelle& record, const CResult& rows) {
    if (const CRow row = rows.FetchRow(0)) record.GetData(row);
    return record.ID;
}

unsigned FindID(CTabelle& record, const std::string& condition) {
    record.ID = 0;
    return LoadIfFound(record, record.NewQuery("SELECT ID FROM %s WHERE %s ORDER BY ID LIMIT 1",
                                               record.GetFullTableName(), condition.c_str()));
}

unsigned CountWhere(CTabelle& record, const std::string& condition) {
    return record.NewQuery("SELECT COUNT(*) AS Anzahl FROM %s WHERE %s", record.GetFullTableName(), condition.c_str())
        .FetchRow()
        .GetIntField("Anzahl");
}

void LinkByForeignKey(CTabelle& record, unsigned& member, std::string_view key, unsigned idAdr, const char* column) {
    for (const CRow& row : record.SelectWhere("%s", KeyIs(record, column, key).c_str())) {
        record.GetData(row);
        member = idAdr;
        record.QuickUpdate();
    }
}

}  // namespace parties
