#pragma once

#include <string>

#include "estavio/property/child_table.h"

/// Where the copies of one kind are stored, and which of their members holds the key of the live row.
template <class Copy>
struct OfferTable {
    const char* name;
    const char* liveKeyColumn;
    unsigned Copy::*liveKey;
};

/// The frozen copy of a `Live` record in an offer: its columns, the key of the row it was taken from, and that of
/// the offer. The class `Copy` derives from this one and describes its table in a constant `table`.
///
/// A snapshot stores everything, or nothing and gives false, as it does for the offer 0. The record holds the last
/// copy afterwards.
template <class Copy, class Live>
class OfferCopy : public Live {
public:
    unsigned IDAngebot = 0;

    /// Takes the values of a live record and notes its key. The own key and `IDAngebot` stay.
    void operator=(const Live* live) { TakeValues(live, live->ID); }
    /// Takes all but the key.
    void operator=(const Copy* other) {
        TakeValues(other, other->*Copy::table.liveKey);
        IDAngebot = other->IDAngebot;
    }

    std::string TableName() const override { return Copy::table.name; }

    /// Moves the copies of one offer to another. False on failure.
    bool SetIDAngebotByIDForeignAngebot(unsigned von, unsigned nach) {
        return this->Execute("UPDATE %s SET IDAngebot=%u WHERE IDAngebot=%u", this->GetFullTableName(), nach, von);
    }

protected:
    void BindColumns(CFeldListe& columns) override {
        Live::BindColumns(columns);
        columns.Add(Copy::table.liveKeyColumn, LiveKey(), 10, 0, Indexed);
        columns.Add("IDAngebot", IDAngebot, 10, 0, Indexed);
    }

    /// Adds copies of the live rows of `owner` to the offer. In the copies the owner's key is `copyOwner`.
    bool AddCopies(unsigned angebot, unsigned owner, unsigned copyOwner) {
        if (angebot == 0) return false;
        ChildTable<Live> live(this->GetDatabase());
        const auto copy = [&] {
            for (const CRow& row : live.RowsOf(owner)) InsertCopy(row, angebot, copyOwner);
            return true;
        };
        return CTransaction::Retried(copy, nullptr, *this, live);
    }

    /// The same in place of the offer's earlier copies.
    bool ReplaceCopies(unsigned angebot, unsigned owner, unsigned copyOwner) {
        return CTransaction::Retried([&] { return DeleteCopies(angebot) && AddCopies(angebot, owner, copyOwner); },
                                     nullptr, *this, ChildTable<Live>(this->GetDatabase()));
    }

    bool DeleteCopies(unsigned angebot) {
        return angebot != 0 && this->QuickDelete(Format("IDAngebot=%u", angebot).c_str());
    }

    void InsertCopy(const CRow& liveRow, unsigned angebot, unsigned copyOwner) {
        this->GetData(liveRow);
        LiveKey() = this->ID;
        IDAngebot = angebot;
        this->GetFeld(ownerColumn<Live>)->SetInt(static_cast<int>(copyOwner));
        this->Insert();
    }

private:
    unsigned& LiveKey() { return static_cast<Copy*>(this)->*Copy::table.liveKey; }

    void TakeValues(const Live* values, unsigned liveKey) {
        const unsigned own = this->ID;
        static_cast<Live&>(*this) = values;
        this->ID = own;
        LiveKey() = liveKey;
    }
};
