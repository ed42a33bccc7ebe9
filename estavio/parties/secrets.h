#pragma once

#include <string>
#include <string_view>

/// Random numbers and password hashes. Passwords are compared without regard to case.
namespace parties {

/// An unpredictable number from `low` to `high`, both included; every one is equally likely.
unsigned RandomNumber(unsigned low, unsigned high);

/// A salted Argon2id hash. Empty when there is not enough memory to compute it.
std::string HashPassword(std::string_view password);

/// True for a result of `HashPassword`.
bool IsPasswordHash(const std::string& text);

/// Checks a password against a hash, or against the clear text that older tables hold.
bool PasswordMatches(const std::string& stored, std::string_view password);

}  // namespace parties
