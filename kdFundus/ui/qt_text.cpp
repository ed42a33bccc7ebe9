/*
 * Converts between the program's text and Qt's strings, by way of UTF-8.
 */
#include "kdFundus/ui/qt_text.h"

#include "platform/desktop/encoding.h"

QString ToQt(std::string_view text) {
    return QString::fromStdString(ToUtf8(text));
}

std::string FromQt(const QString& text) {
    return FromUtf8(text.toStdString());
}
