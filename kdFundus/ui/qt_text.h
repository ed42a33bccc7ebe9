#pragma once

#include <QString>
#include <string>
#include <string_view>

/// The only way from our Windows-1252 text to Qt's, and back. Characters that the code page lacks become "?".
QString ToQt(std::string_view text);
std::string FromQt(const QString& text);
