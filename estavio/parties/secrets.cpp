#include "estavio/parties/secrets.h"

#include <sodium.h>

#include <stdexcept>

#include "kdFundus/text.h"

namespace parties {
namespace {

constexpr auto passes = crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
constexpr auto memory = crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;

/// Checked where nothing is stored, for the same work as a stored hash; what it passes is never accepted. It is a
/// hash of 32 random bytes that were thrown away, made with `passes` and `memory`, and must be made again with them
/// when they change. It is not made when first needed: the first login of a process would then cost one hash more
/// where nothing is stored, and tell so.
constexpr char decoy[] =
    "$argon2id$v=19$m=65536,t=2,p=1$PDT68zOxRXchZlQZihsdrw$FFl0VA3be5bcmTKhK4sFd/KHBiBq97CO2C1S9v7q2eM";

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
    const auto verify = [&](const char* hash) {
        return crypto_pwhash_argon2id_str_verify(hash, folded.data(), folded.size()) == 0;
    };
    if (IsPasswordHash(stored)) return verify(stored.c_str());
    verify(decoy);
    return stored.size() == folded.size() && sodium_memcmp(ToUpper(stored).data(), folded.data(), folded.size()) == 0;
}

}  // namespace parties
