#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// How names, greetings and telephone numbers are put together.
namespace parties {

/// Reduces every run of blanks to one.
std::string SingleBlanks(std::string text);

/// The words with one blank between them and none at the ends; empty words leave no gap.
std::string JoinWords(std::initializer_list<std::string_view> words);

/// True for "Herr", "Herrn" and "Frau", written exactly so. Any other salutation is a company's.
bool IsPersonalSalutation(std::string_view anrede);

/// "Sehr geehrter Herr <name>," or "Sehr geehrte Frau <name>,"; the general greeting for any other salutation.
std::string FormalGreeting(std::string_view anrede, const std::string& name);

/// "030 / 1234", or the number alone without a dialling code.
std::string PhoneText(const std::string& vorwahl, const std::string& nummer);

/// `text` without any of the `characters`.
std::string Without(std::string text, std::string_view characters);

}  // namespace parties
