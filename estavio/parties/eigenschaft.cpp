#include "estavio/parties/eigenschaft.h"

#include "estavio/parties/lookup.h"

using namespace parties;

void CEigenschaftText::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("Text", Text, 100, 0, Indexed);
    columns.Add("IDForeignText", IDForeignText, 10, 0, Indexed);
}

void CEigenschaftText::Init(const std::string& table) {
    ID = 0;
    table_ = table;
}

void CEigenschaftText::operator=(const CEigenschaftText* other) {
    ID = other->ID;
    Text = other->Text;
    IDForeignText = other->IDForeignText;
}

unsigned CEigenschaftText::GetID(const std::string& text) {
    Text = text;
    return FindID(*this, ColumnIs(*this, "Text", text));
}

unsigned CEigenschaftText::GetIDByIDForeignText(std::string_view key) {
    return FindID(*this, ColumnIs(*this, "IDForeignText", key));
}

unsigned CEigenschaftText::Add(const std::string& text) {
    ID = 0;
    return text.empty() || GetID(text) ? ID : Insert();
}

void CEigenschaft::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDObject", IDObject, 10, 0, Indexed);
    columns.Add("IDText", IDText, 10, 0, Indexed);
    columns.Add("IDForeignAdr", IDForeignAdr, 10, 0, Indexed);
    columns.Add("IDForeignText", IDForeignText, 10, 0, Indexed);
}

void CEigenschaft::Init(const std::string& prefix) {
    EigenschaftText.Init(prefix + "text");
    table_ = prefix;
}

void CEigenschaft::operator=(const CEigenschaft* other) {
    ID = other->ID;
    IDObject = other->IDObject;
    IDText = other->IDText;
    EigenschaftText = &other->EigenschaftText;
    IDForeignAdr = other->IDForeignAdr;
    IDForeignText = other->IDForeignText;
}

unsigned CEigenschaft::GetID() {
    return FindID(*this, Format("IDText=%u AND IDObject=%u", IDText, IDObject));
}

/// Points the record at an object and a text. False when one of them is missing.
bool CEigenschaft::Choose(const std::string& text, unsigned idObject) {
    IDObject = idObject;
    IDText = idObject ? EigenschaftText.Add(text) : 0;
    return IDText != 0;
}

void CEigenschaft::Add(const std::string& text, unsigned idObject) {
    if (Choose(text, idObject) && !GetID()) Insert();
}

void CEigenschaft::Delete(const std::string& text, unsigned idObject) {
    if (Choose(text, idObject) && GetID()) Delete();
}

void CEigenschaft::SetIDAdrByIDForeignAdr(std::string_view key, unsigned idAdr) {
    LinkByForeignKey(*this, IDObject, key, idAdr);
}
