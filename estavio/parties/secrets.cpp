#include "estavio/parties/secrets.h"

#include <sodium.h>

#include <stdexcept>

#include "kdFundus/text.h"

namespace parties {
namespace {

constexpr auto passes = crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
constexpr auto memory = crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;

void StartSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot be initialised");
}

}  // namespace

unsigned RandomNumber(unsigned low, unsigned high) {
    StartSodium();
    return low + randombytes_uniform(high - low + 1);
}

std::string HashPassword(std::string_view password) {
    StartSodium();
    const std::string folded = ToUpper(password);
    char hash[crypto_pwhash_argon2id_STRBYTES];
    return crypto_pwhash_argon2id_str(hash, folded.data(), folded.size(), passes, memory) == 0 ? hash : "";
}

bool IsPasswordHash(const std::string& text) {
    StartSodium();
    constexpr int malformed = -1;
    return crypto_pwhash_argon2id_str_needs_rehash(text.c_str(), passes, memory) != malformed;
}

bool PasswordMatches(const std::string& stored, std::string_view password) {
    const std::string folded = ToUpper(password);
    const auto verify = [&](const std::string& hash) {
        return crypto_pwhash_argon2id_str_verify(hash.c_str(), folded.data(), folded.size()) == 0;
    };
    if (IsPasswordHash(stored)) return verify(stored);
    // The hash of a password that nobody knows: checked for the same work, and never passed.
    static const std::string decoy = [] {
        unsigned char secret[32];
        randombytes_buf(secret, sizeof secret);
        return HashPassword(std::string_view(reinterpret_cast<const char*>(secret), sizeof secret));
    }();
    verify(decoy);
    return stored.size() == folded.size() && sodium_memcmp(ToUpper(stored).data(), folded.data(), folded.size()) == 0;
}

}  // namespace parties
