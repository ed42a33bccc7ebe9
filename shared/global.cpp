#include "shared/global.h"

#include "shared/read_cache.h"

namespace {

/// A key as the database compares it: without regard to case and trailing blanks.
std::string Normalised(std::string key) {
    return ToUpper(TrimRight(key));
}

}  // namespace

void CGlobal::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("Wert", Wert, 100, 0, Indexed);
    columns.Add("Text", Text);
    columns.Add("Betrag", Betrag, 24, 10);
    columns.Add("Zahl", Zahl);
    columns.Add("Datum", Datum);
    columns.Add("IDOwner", IDOwner, 0, 0, Indexed);
}

void CGlobal::SetOwnerID(unsigned owner) {
    IDOwner = owner;
    preloaded_.reset();
}

void CGlobal::Preload() {
    preloaded_.emplace();
    for (const CRow& row : OwnersRows()) preloaded_->emplace(Normalised(row.GetField("Wert")), row);
}

CResult CGlobal::Lookup(const std::string& key) {
    return SelectWhere("Wert='%s' AND IDOwner=%d", Escape(AsStored("Wert", key)).c_str(), IDOwner);
}

CResult CGlobal::OwnersRows() {
    return SelectWhere("IDOwner=%d", IDOwner);
}

CRow CGlobal::Find(const std::string& key) {
    const std::string wanted = Normalised(AsStored("Wert", key));
    if (preloaded_) {
        const auto found = preloaded_->find(wanted);
        return found == preloaded_->end() ? CRow() : found->second;
    }
    if (!CReadCache::Lives()) return Lookup(key).FetchRow();
    // A print asks for many settings one by one: one statement for all the owner's, which the cache answers again.
    // The first row of a key counts, as in a look-up. Rows without their key are asked for singly, which fails.
    const CResult rows = OwnersRows();
    if (rows && rows.GetFieldIndex("Wert") < 0) return Lookup(key).FetchRow();
    for (const CRow& row : rows)
        if (Normalised(row.GetField("Wert")) == wanted) return row;
    return {};
}

CMoney CGlobal::GetBetrag(const std::string& key, double fallback) {
    const CRow row = Find(key);
    return Betrag = row ? row.GetDoubleField("Betrag") : fallback;
}

int CGlobal::GetZahl(const std::string& key, int fallback) {
    const CRow row = Find(key);
    return Zahl = row ? row.GetIntField("Zahl") : fallback;
}

std::string CGlobal::GetText(const std::string& key, const std::string& fallback) {
    const std::string stored = Find(key).GetField("Text");
    return Text = stored.empty() ? fallback : stored;
}

CDatum CGlobal::GetDatum(const std::string& key) {
    return Datum = Find(key).GetDatumField("Datum");
}

bool CGlobal::Set(const std::string& key, const std::string& value) {
    return Store(key, [&] { Text = value; });
}

bool CGlobal::Set(const std::string& key, const CString& value) {
    return Set(key, Replaced(value.Text(), "\\", "\\\\"));
}

bool CGlobal::Set(const std::string& key, const CMoney& value) {
    return Store(key, [&] { Betrag = value; });
}

bool CGlobal::Set(const std::string& key, const CDatum& value) {
    return Store(key, [&] { Datum = value; });
}

bool CGlobal::Set(const std::string& key, int value) {
    return Store(key, [&] { Zahl = value; });
}

bool CGlobal::Store(const std::string& key, const std::function<void()>& assign) {
    preloaded_.reset();
    CResult rows = Lookup(key);
    // After a failed look-up an insert could hide behind the row that is already there.
    if (!rows) return false;
    // The row gets only the value given: a new one holds nothing else, not what an earlier setter left in the object,
    // and a stored one keeps its other columns, since the record knows what it read and writes only what changed.
    const unsigned owner = IDOwner;
    GetData(rows.FetchRow());
    IDOwner = owner;
    if (!ID) Wert = key;
    assign();
    return Save() != 0;
}
