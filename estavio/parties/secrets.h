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

/// Checks a password against a hash, or against the clear text that older tables hold. Whatever `stored` holds, the
/// empty text included, it costs one key derivation: the time of a login then tells nobody whether the e-mail has an
/// account, or whether its user has a password.
bool PasswordMatches(const std::string& stored, std::string_view password);

}  // namespace parties
