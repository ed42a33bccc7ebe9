/*
 * Builds and takes apart the single-byte text that the record base puts into SQL statements and
 * that goes out as HTML. Escaping for SQL, LIKE and HTML runs through one substitution table
 * lookup, and everything that ignores case rests on one byte-wise upper-casing that no locale
 * influences. Formatting switches the calling thread's locale for the length of a call; otherwise
 * the functions share no changing state. The searching and splitting functions lean on `npos + 1`
 * being 0, so a missing separator needs no branch of its own.
 */
#include "kdFundus/text.h"

#include <locale.h>

#include <algorithm>
#include <cstdio>
#include <span>

#include "platform/desktop/encoding.h"

namespace {

constexpr std::string_view decimalDigits = "0123456789";

/// Puts the calling thread into the "C" locale for a scope.
class ClassicLocale {
public:
    ~ClassicLocale() {
        uselocale(previous_);
        freelocale(classic_);
    }

private:
    // Must stay declared before `previous_`: members are initialised in this order, and
    // `uselocale` needs the finished locale. The destructor switches back first, since a locale
    // still in use must not be freed.
    locale_t classic_ = newlocale(LC_ALL_MASK, "C", nullptr);
    locale_t previous_ = uselocale(classic_);
};

struct Substitute {
    char character;
    const char* text;
};

// Goes over the input once and never looks at its own output, so the "&" in an inserted "&lt;" is
// not escaped again.
std::string Substituted(std::string_view text, std::span<const Substitute> substitutes) {
    const char* byCharacter[256] = {};
    for (const auto& [character, replacement] : substitutes)
        byCharacter[static_cast<unsigned char>(character)] = replacement;

    std::string result;
    result.reserve(text.size());
    for (const char character : text) {
        if (const char* replacement = byCharacter[static_cast<unsigned char>(character)])
            result += replacement;
        else
            result += character;
    }
    return result;
}

constexpr Substitute umlautEntities[] = {{'ä', "&auml;"}, {'ö', "&ouml;"}, {'ü', "&uuml;"}, {'Ä', "&Auml;"},
                                         {'Ö', "&Ouml;"}, {'Ü', "&Uuml;"}, {'ß', "&szlig;"}};

unsigned char Upper(unsigned char c) {
    // 0xF7 is the division sign, not a letter; subtracting 0x20 would turn it into the
    // multiplication sign. 'ß' (0xDF) lies below the range and stays as it is.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    if (c == 0x9A || c == 0x9C || c == 0x9E) return c - 0x10;  // š, œ, ž
    return c == 0xFF ? 0x9F : c;                               // ÿ
}

}  // namespace

std::string Format(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = FormatList(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatList(const char* format, std::va_list arguments) {
    // Keeps the decimal point a point: under a German locale "%.2f" would give "1,50", which SQL
    // reads as two values.
    const ClassicLocale classic;
    std::va_list again;
    // The first `vsnprintf` uses up `arguments`, so a second pass needs its own copy.
    va_copy(again, arguments);
    char usual[512];
    // The result is the full length even when the buffer was too small; a formatting error is
    // negative and becomes an empty text. Up to 511 characters fit beside the terminator, and 512
    // or more are formatted again at their exact size.
    const std::size_t length = std::max(std::vsnprintf(usual, sizeof usual, format, arguments), 0);
    std::string text(usual, std::min(length, sizeof usual - 1));
    if (length > text.size()) {
        text.resize(length);
        std::vsnprintf(text.data(), length + 1, format, again);
    }
    va_end(again);
    return text;
}

// Adds no surrounding quotes; the caller sets them.
std::string Escape(std::string_view text) {
    static constexpr Substitute escapes[] = {{'\0', "\\0"}, {'\n', "\\n"}, {'\r', "\\r"},  {'\\', "\\\\"},
                                             {'\'', "\\'"}, {'"', "\\\""}, {'\x1A', "\\Z"}};
    return Substituted(text, escapes);
}

std::string EscapeLike(std::string_view text) {
    static constexpr Substitute escapes[] = {{'\\', "\\\\"}, {'%', "\\%"}, {'_', "\\_"}};
    // The order matters, as the server unescapes twice, once for the literal and once for the
    // pattern. "%" becomes "\%" and then "\\%"; a single backslash ends up as four.
    return Escape(Substituted(text, escapes));
}

std::string QuoteName(std::string_view name) {
    return '`' + Replaced(std::string(name), "`", "``") + '`';
}

std::string EscapeHtml(std::string_view text) {
    static constexpr Substitute escapes[] = {
        {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}};
    return Substituted(text, escapes);
}

int Replace(std::string& text, std::string_view from, std::string_view to, bool ignoreCase) {
    if (from.empty()) return 0;
    const std::string upperText = ignoreCase ? ToUpper(text) : "";
    const std::string upperFrom = ignoreCase ? ToUpper(from) : "";
    // Upper-casing swaps byte for byte, so a position found in the copy also holds in `text`, from
    // which the untouched parts are taken in their own case.
    const std::string_view searched = ignoreCase ? upperText : text;
    if (ignoreCase) from = upperFrom;

    std::string result;
    std::size_t done = 0;
    int count = 0;
    // Goes on behind each match and never searches what it inserted, so doubling a backquote ends.
    // "aaa" with "aa" replaced by "b" gives "ba" and a count of 1.
    for (std::size_t at; (at = searched.find(from, done)) != searched.npos; done = at + from.size(), ++count)
        result.append(text, done, at - done).append(to);
    if (count > 0) text = std::move(result.append(text, done));
    return count;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    Replace(text, from, to);
    return text;
}

std::string& Trim(std::string& text, char character) {
    return TrimLeft(TrimRight(text, character), character);
}

std::string& TrimLeft(std::string& text, char character) {
    // A text made up of `character` alone gives `npos`, which erases everything.
    return text.erase(0, text.find_first_not_of(character));
}

std::string& TrimRight(std::string& text, char character) {
    return text.erase(text.find_last_not_of(character) + 1);
}

std::string Trimmed(std::string text, char character) {
    Trim(text, character);
    return text;
}

std::string GetLeft(std::string_view text, int count) {
    return std::string(text.substr(0, std::max(count, 0)));
}

std::string GetRight(std::string_view text, int count) {
    // A negative count gives an empty text, one beyond the length the whole text.
    return std::string(text.substr(text.size() - std::min<std::size_t>(std::max(count, 0), text.size())));
}

std::string GetAfterLast(std::string_view text, std::string_view marker) {
    const std::size_t at = text.rfind(marker);
    return at == text.npos ? "" : std::string(text.substr(at + marker.size()));
}

std::string GetFilename(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string GetFilepath(std::string_view path) {
    return std::string(path.substr(0, path.rfind('/') + 1));
}

bool HasPath(std::string_view path) {
    return path.find('/') != path.npos;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), Upper);
    return upper;
}

// On equal beginnings the shorter text comes first. Letters order by byte value, so 'Ä' (0xC4)
// sorts behind 'Z'.
int CompareNoCase(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (const int difference = Upper(a[i]) - Upper(b[i])) return difference;
    return (a.size() > b.size()) - (a.size() < b.size());
}

// Leaves "&" and "<" alone. Together with `EscapeHtml` it has to run second, or "&auml;" would
// become "&amp;auml;".
std::string ReplaceUmlaute(std::string_view text) {
    return Substituted(text, umlautEntities);
}

std::string UmlautToUTF8(std::string_view text) {
    std::string result;
    for (const char& character : text) {
        const bool umlaut = std::ranges::count(umlautEntities, character, &Substitute::character) > 0;
        result += umlaut ? ToUtf8({&character, 1}) : std::string(1, character);
    }
    return result;
}

std::string ParseLastWord(std::string_view text, std::string& before, std::string& lastWord) {
    const std::string words = Trimmed(std::string(text));
    const std::size_t start = words.rfind(' ') + 1;
    before = Trimmed(words.substr(0, start));
    lastWord = words.substr(start);
    // "Hans Peter Maler" gives "Maler Hans Peter"; a single word comes back alone, with `before`
    // empty.
    return before.empty() ? lastWord : lastWord + ' ' + before;
}

bool ParseInBeforeAndBehind(std::string_view text, std::string_view marker, std::string& before, std::string& behind) {
    const std::string whole(text);  // `text` may be one of the outputs
    // Splits at the first marker: "a=b=c" at "=" gives "a" and "b=c". An empty marker counts as
    // not found, which leaves the whole text in `before`.
    const std::size_t at = marker.empty() ? whole.npos : whole.find(marker);
    before = whole.substr(0, at);
    behind = at == whole.npos ? "" : whole.substr(at + marker.size());
    return at != whole.npos;
}

bool ParseReverseInDigitsAndStrings(std::string_view text, std::string& before, std::string& digits,
                                    std::string& behind) {
    const std::string whole(text);
    const std::size_t last = whole.find_last_of(decimalDigits);
    const std::size_t end = last == whole.npos ? whole.size() : last + 1;
    // Walks back from the last digit to the start of its run: "Haus 12a" gives "Haus ", "12" and
    // "a". Without a digit, `start` and `end` both lie at the end, so `before` takes everything.
    const std::size_t start = last == whole.npos ? end : whole.find_last_not_of(decimalDigits, last) + 1;
    before = whole.substr(0, start);
    digits = whole.substr(start, end - start);
    behind = whole.substr(end);
    return !digits.empty();
}
