/*
 * Converts between whole numbers and text, with zero written as an empty text or, when printed, as
 * a non-breaking space.
 */
#include "shared/number.h"

#include "platform/desktop/output.h"
#include "shared/numeric.h"

CNumber& CNumber::operator=(const char* text) {
    value_ = text ? ParseInt(text) : 0;
    return *this;
}

const char* CNumber::Str(bool grouped) const {
    text_ = value_ ? std::to_string(value_) : "";
    if (grouped) text_ = GroupDigits(text_);
    return text_.c_str();
}

void CNumber::Print() const {
    output::Write(value_ ? Str() : "&nbsp;");
}
