#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

// All text is Windows-1252; nothing here follows the process locale.

/// printf into a text of any length.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string FormatList(const char* format, std::va_list arguments);

/// The text for use between the quotes of an SQL string. In a LIKE pattern "%" and "_" stay wildcards: a search
/// that takes what a user typed literally uses `EscapeLike`.
std::string Escape(std::string_view text);
/// For a LIKE pattern that matches the text literally.
std::string EscapeLike(std::string_view text);
/// A database, table or column name in backticks.
std::string QuoteName(std::string_view name);

/// Escapes & < > " and ', so that a value can stand anywhere in HTML.
std::string EscapeHtml(std::string_view text);

/// Replaces every occurrence in one pass, so what was inserted is not searched again. Returns their number.
int Replace(std::string& text, std::string_view from, std::string_view to, bool ignoreCase = false);
/// `Replace` on a copy.
std::string Replaced(std::string text, std::string_view from, std::string_view to);

/// These remove all `character`s from the ends, in place, and return the text.
std::string& Trim(std::string& text, char character = ' ');
std::string& TrimLeft(std::string& text, char character = ' ');
std::string& TrimRight(std::string& text, char character = ' ');
/// `Trim` on a copy.
std::string Trimmed(std::string text, char character = ' ');

/// The first or last `count` characters, or all there are.
std::string GetLeft(std::string_view text, int count);
std::string GetRight(std::string_view text, int count);
/// What follows the last `marker`; empty without one.
std::string GetAfterLast(std::string_view text, std::string_view marker);

std::string GetFilename(std::string_view path);
/// The folder with its closing "/"; empty without one.
std::string GetFilepath(std::string_view path);
bool HasPath(std::string_view path);

/// Umlauts and accents included.
std::string ToUpper(std::string_view text);
/// Negative, 0 or positive, like strcmp.
int CompareNoCase(std::string_view a, std::string_view b);

/// Umlauts and sharp s as HTML entities.
std::string ReplaceUmlaute(std::string_view text);
/// Umlauts and sharp s as UTF-8; all other bytes stay.
std::string UmlautToUTF8(std::string_view text);

/// Splits at the last blank and returns the text with its last word first: "Hans Meier" gives "Meier Hans".
std::string ParseLastWord(std::string_view text, std::string& before, std::string& lastWord);
/// Splits at the first marker; without one, all is `before`. True when there is one.
bool ParseInBeforeAndBehind(std::string_view text, std::string_view marker, std::string& before, std::string& behind);
/// Splits at the last run of digits; without one, all is `before`. True when there is one.
bool ParseReverseInDigitsAndStrings(std::string_view text, std::string& before, std::string& digits,
                                    std::string& behind);
