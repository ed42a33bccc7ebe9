/*
 * Converts text both ways between Windows-1252, with one byte per character, and UTF-8. Both
 * directions share one table for 0x80 to 0x9F: ToUtf8 indexes it by byte, FromUtf8 searches it by
 * code through ToWindows1252.
 */
#include "platform/desktop/encoding.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace {

/// The characters 0x80 to 0x9F; everywhere else Windows-1252 agrees with Unicode. The five unused codes map to
/// themselves, so that every text survives the round trip.
constexpr char32_t upperControls[] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Gets only codes from multi-byte sequences. An ASCII letter in such a form, as C1 81 for "A",
// matches neither range and becomes "?".
char ToWindows1252(char32_t code) {
    if (code >= 0xA0 && code <= 0xFF) return static_cast<char>(code);
    const auto* found = std::ranges::find(upperControls, code);
    return found == std::end(upperControls) ? '?' : static_cast<char>(0x80 + (found - upperControls));
}

}  // namespace

std::string ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const unsigned char byte : text) {
        const char32_t code = byte >= 0x80 && byte < 0xA0 ? upperControls[byte - 0x80] : byte;
        if (code < 0x80) {
            utf8 += static_cast<char>(code);
            continue;
        }
        if (code < 0x800) {
            utf8 += static_cast<char>(0xC0 | code >> 6);
        } else {
            // Three bytes are enough, as no code in the table exceeds 0xFFFF: byte 0x80 is 0x20AC
            // and becomes E2 82 AC.
            utf8 += static_cast<char>(0xE0 | code >> 12);
            utf8 += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
    return utf8;
}

std::string FromUtf8(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = utf8[i++];
        const int length = std::countl_one(lead);
        if (length == 0) {
            text += static_cast<char>(lead);
            continue;
        }
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // Stops in front of a byte that does not continue the sequence, so that it is read as a
        // character of its own: C3 41 gives "?A".
        for (; read < length && i < utf8.size() && (utf8[i] & 0xC0) == 0x80; ++read)
            code = code << 6 | (utf8[i++] & 0x3F);
        // A stray continuation byte has length 1 and would pass the first test alone.
        text += read == length && length > 1 ? ToWindows1252(code) : '?';
    }
    return text;
}
