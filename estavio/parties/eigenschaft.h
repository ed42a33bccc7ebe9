#pragma once

#include <string>
#include <string_view>

#include "kdFundus/tabelle.h"

/// The text of an attribute; each distinct text is stored once. Call `Init` before anything else.
class CEigenschaftText : public CTabelle {
public:
    std::string Text;
    std::string IDForeignText;  ///< The text's key in another system.

    void Init(const std::string& table);
    /// Takes the values, not the table.
    void operator=(const CEigenschaftText* other);

    /// Puts the text into the record and loads its key, which is 0 for a new text.
    unsigned GetID(const std::string& text);
    /// Sets only the key.
    unsigned GetIDByIDForeignText(std::string_view key);
    /// The key of the text, which is inserted when it is new. 0 for the empty text.
    unsigned Add(const std::string& text);

    std::string TableName() const override { return table_; }

protected:
    void BindColumns(CFeldListe& columns) override;

private:
    std::string table_;
};

/// A free attribute of an object: the link between the object and a text. Call `Init` before anything else.
class CEigenschaft : public CTabelle {
public:
    unsigned IDObject = 0;
    unsigned IDText = 0;
    CEigenschaftText EigenschaftText;
    std::string IDForeignAdr;  ///< The keys of object and text in another system.
    std::string IDForeignText;

    /// The links live in the table `prefix`, the texts in the one with "text" appended.
    void Init(const std::string& prefix);
    /// Takes the values, not the tables.
    void operator=(const CEigenschaft* other);

    /// Loads the key of the link between `IDObject` and `IDText`; 0 without one.
    unsigned GetID();
    /// These do nothing for object 0 or the empty text. Both store a new text, and texts are never deleted.
    void Add(const std::string& text, unsigned idObject);
    void Delete(const std::string& text, unsigned idObject);
    using CTabelle::Delete;
    /// Gives every link with this outside key to an object.
    void SetIDAdrByIDForeignAdr(std::string_view key, unsigned idAdr);

    std::string TableName() const override { return table_; }

protected:
    void BindColumns(CFeldListe& columns) override;

private:
    bool Choose(const std::string& text, unsigned idObject);

    std::string table_;
};
