/*
 * Examines a PDF held in memory through the command line tools of poppler and qpdf. RunOn hands
 * the bytes to a tool as a temporary file, and the helpers turn its listing into words and
 * pictures in PDF coordinates, with y counted from the bottom. Pages and Text do this work on
 * first use and keep the result for later queries. IsTidy then compares the boxes of words and
 * pictures, while Word, WordsIn and Joined let a test look at single places.
 */
#include "tests/support/pdf_check.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "kdFundus/text.h"
#include "platform/desktop/encoding.h"
#include "platform/desktop/files.h"
#include "shared/numeric.h"
#include "tests/support/process.h"

namespace {

/// Poppler drops what lies off the paper, so words are read from a copy with this much more paper on every side.
constexpr double margin = 33'000;

// Only an argument that is exactly "FILE" is replaced by the path. The process number in the name
// keeps tests that run in parallel apart; within one process the name is used again, as the file
// is removed after each run.
ProcessResult RunOn(const std::string& bytes, std::vector<std::string> command) {
    const std::string path = fmt::format("{}pdf-check-{}.pdf", ::testing::TempDir(), getpid());
    EXPECT_TRUE(desktop::WriteFile(path, bytes));
    std::ranges::replace(command, "FILE", path);
    const ProcessResult result = RunProcess(command);
    unlink(path.c_str());
    return result;
}

/// The pieces of a text between the separators, without empty ones.
std::vector<std::string> Split(const std::string& text, const char* separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; (start = text.find_first_not_of(separators, start)) != text.npos;) {
        // For the last piece nothing is found, and the huge length that results is cut at the end
        // of the text by substr.
        pieces.push_back(text.substr(start, text.find_first_of(separators, start) - start));
        start += pieces.back().size();
    }
    return pieces;
}

/// Adds the margin to every page of the document and returns the pages with their true sizes.
std::vector<PdfCheck::Page> Enlarge(std::string& bytes) {
    std::vector<PdfCheck::Page> pages;
    for (std::size_t at = 0; (at = bytes.find("/MediaBox", at)) != bytes.npos; ++at) {
        // The length stops before the "]", which stays in place behind the new numbers.
        const std::size_t length = bytes.find(']', at) - at;
        const std::vector<std::string> box = Split(bytes.substr(at, length), "[ \r\n");
        // "/MediaBox [0 0 595 842" splits into five pieces, of which numbers 3 and 4 are width and
        // height. This takes the lower left corner to be 0 0. With the margin, the box becomes
        // -33000 -33000 33595 34842.
        const PdfCheck::Page& page = pages.emplace_back(PdfCheck::Page{ParseDouble(box.at(3)), ParseDouble(box.at(4))});
        bytes.replace(at, length,
                      fmt::format("/MediaBox [{0} {0} {1} {2}", -margin, page.width + margin, page.height + margin));
    }
    // The offsets are wrong now; without this key poppler finds the objects by itself.
    Replace(bytes, "startxref", "");
    return pages;
}

/// From a line such as <word xMin="1" yMin="2" xMax="3" yMax="4">text</word>, whose y counts from the top.
PdfWord ParseWord(const std::string& line, double pageHeight) {
    // The indentation before the tag is field 0 and "word xMin=" field 1, so the four numbers are
    // fields 2, 4, 6 and 8 and the text is field 9.
    const std::vector<std::string> fields = Split(line, "\"<>");
    const auto number = [&](int index) { return ParseDouble(fields.at(2 * index + 2)) - margin; };
    std::string text = fields.at(9);
    constexpr std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    // "&amp;" comes last, so that "&amp;lt;" ends as "&lt;" and is not decoded a second time to
    // "<".
    for (const auto& [entity, character] : entities) Replace(text, entity, character);
    // Taking off the margin gives the distance from the true top edge, and the page height turns
    // it round. On a page 842 high, a yMin of 33100 is 100 below the edge, so the top of the word
    // lies at 742. The larger y thus becomes the bottom.
    return {text, number(0), number(2), pageHeight - number(3), pageHeight - number(1)};
}

bool Overlap(const PdfWord& a, const PdfWord& b) {
    // The boxes span the whole height of the font, so those of close lines touch before their letters do.
    constexpr double across = 0.3, down = 1;
    // Words made only of underscores are lines to write on, and text may touch them.
    const auto isWritingLine = [](const PdfWord& word) { return word.text.find_first_not_of('_') == word.text.npos; };
    // The boxes must share more than the tolerance in both directions. Words from 10 to 50 and
    // from 49.8 to 80 share only 0.2 across and pass.
    return std::min(a.right, b.right) - std::max(a.left, b.left) > across &&
           std::min(a.top, b.top) - std::max(a.bottom, b.bottom) > down && !isWritingLine(a) && !isWritingLine(b);
}

/// The letters, blanks left out, that the string operands of a line of a content stream show.
std::size_t ShownLetters(std::string_view line) {
    std::size_t letters = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '(') {
            // Parentheses may be nested in a string, so it ends only where the depth returns to 0.
            for (int depth = 1; ++at < line.size();) {
                const char c = line[at];
                if (c == ')' && --depth == 0) break;
                if (c == '(') ++depth;
                if (c == '\\') {
                    // An escaped character, or up to three octal digits, is one letter.
                    const std::size_t digits =
                        std::min<std::size_t>(3, line.substr(at + 1).find_first_not_of("01234567"));
                    // "\344" moves on by three digits and counts once. For "\(" no digit is found,
                    // so the minimum of 1 skips the parenthesis, which would otherwise raise the
                    // depth.
                    at += std::max<std::size_t>(digits, 1);
                }
                if (c != ' ') ++letters;
            }
        } else if (line[at] == '<' && at + 1 < line.size() && line[at + 1] != '<') {
            // In a hexadecimal string two digits make one letter: <48206F> has six digits and one
            // blank, "20", so it shows 3 - 1 = 2 letters. This fits fonts with one byte a letter.
            std::size_t digits = 0, blanks = 0;
            for (; ++at < line.size() && line[at] != '>';) {
                if (!std::isxdigit(static_cast<unsigned char>(line[at]))) continue;
                if (++digits % 2 == 0 && line.substr(at - 1, 2) == "20") ++blanks;
            }
            letters += digits / 2 - blanks;
        }
    }
    return letters;
}

/// Adds the pictures that a content stream of the page places, each with the letters that the page showed before it.
void PlacedPictures(std::string_view stream, std::size_t& letters,
                    std::vector<std::pair<PdfPicture, std::size_t>>& pictures) {
    // Holds the pieces of the latest "cm" line, six numbers and the operator. From "120 0 0 80 50
    // 600 cm" the next picture gets x 50 to 170 and y 600 to 680. `letters` belongs to the caller,
    // so the count goes on if a page has more than one stream.
    std::vector<std::string> matrix;
    for (std::size_t start = 0; start < stream.size();) {
        const std::size_t end = std::min(stream.find('\n', start), stream.size());
        const std::string line(stream.substr(start, end - start));
        start = end + 1;
        if (line.ends_with(" Tj") || line.ends_with(" TJ") || line.ends_with(" '") || line.ends_with(" \""))
            letters += ShownLetters(line);
        else if (line.ends_with(" cm"))
            matrix = Split(line, " ");
        else if (line.ends_with(" Do") && matrix.size() == 7) {
            const auto number = [&](int index) { return ParseDouble(matrix.at(index)); };
            pictures.push_back({{number(4), number(4) + number(0), number(5), number(5) + number(3)}, letters});
        }
    }
}

/// Gives each page its pictures, as the uncompressed form of the document places them.
void AddPictures(const std::string& bytes, std::vector<PdfCheck::Page>& pages) {
    if (bytes.find("/Subtype /Image") == bytes.npos) return;
    // The QDF form has its streams uncompressed and marks each page's contents with a comment that
    // gives the page number.
    const std::string document = RunOn(bytes, {"qpdf", "--qdf", "--object-streams=disable", "FILE", "-"}).output;
    constexpr std::string_view marker = "%% Contents for page ";
    std::vector<std::size_t> letters(pages.size());
    std::vector<std::vector<std::pair<PdfPicture, std::size_t>>> placed(pages.size());
    for (std::size_t at = 0; (at = document.find(marker, at)) != document.npos;) {
        at += marker.size();
        // Pages are numbered from 1 there. An unreadable number gives 0, which wraps round to a
        // huge index and is turned away by the check below.
        const std::size_t page = static_cast<std::size_t>(std::atoi(document.c_str() + at)) - 1;
        const std::size_t begin = document.find("\nstream\n", at) + 8, end = document.find("\nendstream", begin);
        if (page < pages.size() && begin < end && end != document.npos)
            PlacedPictures(std::string_view(document).substr(begin, end - begin), letters[page], placed[page]);
    }
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::vector<PdfWord>& words = pages[page].words;
        // Turns the count of letters into a count of words. If 6 letters came before the picture
        // and the words are "Haus", "am" and "See", the running sum is 4, 6 and 9, so
        // `wordsBefore` ends at 2.
        for (auto [picture, before] : placed[page]) {
            std::size_t shown = 0;
            for (const PdfWord& word : words) {
                shown += static_cast<std::size_t>(std::ranges::count_if(word.text, [](char c) { return c != ' '; }));
                if (shown > before) break;
                ++picture.wordsBefore;
            }
            pages[page].pictures.push_back(picture);
        }
    }
}

std::string Describe(const PdfWord& word) {
    return fmt::format("\"{}\" at x {:.1f} to {:.1f}, y {:.1f}", word.text, word.left, word.right, word.Baseline());
}

// Saves a copy if PDF_CHECK_KEEP names a folder and a test is running. The counter keeps several
// documents of one test apart, and a slash, as in the names of parameterized tests, would
// otherwise point to a subfolder.
void KeepForViewing(const std::string& bytes) {
    static int number = 0;
    const char* folder = std::getenv("PDF_CHECK_KEEP");
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (folder && test)
        desktop::WriteFile(fmt::format("{}/{}-{}.pdf", folder, Replaced(test->name(), "/", "-"), ++number), bytes);
}

}  // namespace

PdfCheck::PdfCheck(std::string bytes) : bytes_(std::move(bytes)) {
    KeepForViewing(bytes_);
}

PdfCheck PdfCheck::FromFile(const std::string& path) {
    const std::optional<std::string> bytes = desktop::ReadFile(path);
    EXPECT_TRUE(bytes) << "cannot read " << path;
    return PdfCheck(bytes.value_or(""));
}

std::string PdfCheck::Run(std::vector<std::string> command) const {
    return FromUtf8(RunOn(bytes_, std::move(command)).output);
}

// Words are read from the enlarged copy, pictures from the bytes as given, so only the words need
// the margin taken off. The pictures come second because AddPictures counts the letters of the
// words.
const std::vector<PdfCheck::Page>& PdfCheck::Pages() const {
    if (!pages_.empty()) return pages_;
    std::string enlarged = bytes_;
    pages_ = Enlarge(enlarged);
    // "-raw" keeps the words in the order of the content stream. AddPictures and IsTidy need that
    // order to tell which words were drawn before a picture.
    const std::string listing = FromUtf8(RunOn(enlarged, {"pdftotext", "-q", "-raw", "-bbox", "FILE", "-"}).output);
    std::size_t count = 0;
    for (const std::string& line : Split(listing, "\n")) {
        if (line.find("<page ") != line.npos) ++count;
        if (line.find("<word ") == line.npos) continue;
        Page& page = pages_.at(count - 1);
        page.words.push_back(ParseWord(line, page.height));
    }
    EXPECT_EQ(count, pages_.size()) << "pages that poppler could read";
    AddPictures(bytes_, pages_);
    return pages_;
}

::testing::AssertionResult PdfCheck::IsValid() const {
    // qpdf also ends with a status other than 0 for mere warnings, so a document with warnings
    // does not pass.
    const ProcessResult result = RunOn(bytes_, {"qpdf", "--check", "FILE"});
    if (result.status == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "qpdf ended with " << result.status << ":\n" << result.output;
}

::testing::AssertionResult PdfCheck::IsTidy() const {
    std::string faults = PageCount() == 0 ? "no pages" : "";
    for (int number = 1; number <= PageCount(); ++number) {
        const auto& [width, height, words, pictures] = GetPage(number);
        for (auto word = words.begin(); word != words.end(); ++word) {
            if (word->left < 0 || word->right > width || word->bottom < 0 || word->top > height)
                faults += fmt::format("\npage {}: {} is off the paper", number, Describe(*word));
            // Stops at the word itself, so each pair is compared once.
            for (auto other = words.begin(); other != word; ++other)
                if (Overlap(*word, *other))
                    faults += fmt::format("\npage {}: {} overlaps {}", number, Describe(*word), Describe(*other));
        }
        // Only words drawn before a picture can be covered by it; later ones stand on top. The
        // picture is passed to Overlap as a word, so the same tolerances apply.
        for (const PdfPicture& picture : pictures)
            for (int index = 0; index < picture.wordsBefore; ++index)
                if (const PdfWord& word = words[index];
                    Overlap(word, {"picture", picture.left, picture.right, picture.bottom, picture.top}))
                    faults +=
                        fmt::format("\npage {}: a picture at x {:.1f} to {:.1f}, y {:.1f} to {:.1f} covers {}", number,
                                    picture.left, picture.right, picture.bottom, picture.top, Describe(word));
    }
    return faults.empty() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << faults.substr(0, 2000);
}

std::string PdfCheck::Text(int page) const {
    // Entry 0 holds the text of the whole document and entry n that of page n. Runs of blanks
    // shrink to one, and blank lines vanish.
    if (texts_.empty()) {
        texts_.emplace_back();
        // The blank in front of each form feed keeps an empty page in the list.
        for (const std::string& sheet :
             Split(Replaced(Run({"pdftotext", "-layout", "FILE", "-"}), "\f", " \f"), "\f")) {
            std::string text;
            for (const std::string& line : Split(sheet, "\n")) {
                const std::vector<std::string> words = Split(line, " ");
                for (const std::string& word : words) text += word + (&word == &words.back() ? '\n' : ' ');
            }
            texts_.front() += text;
            texts_.push_back(text);
        }
    }
    return texts_.at(page);
}

// Lets a test look for a phrase without knowing where its lines break.
std::string PdfCheck::FlowingText(int page) const {
    return Replaced(Text(page), "\n", " ");
}

// The first match in drawing order wins. Without one the test fails but goes on, with an empty
// word in place of the result.
PdfWord PdfCheck::Word(const std::string& text, int page) const {
    for (const PdfWord& word : GetPage(page).words)
        if (word.text == text) return word;
    ADD_FAILURE() << "no word \"" << text << "\" on page " << page << ":\n" << Text(page);
    return {};
}

// A word belongs to the area in which it starts and its baseline lies, even if it reaches beyond
// the right edge. Shifting bottom and top by the same slack gives each baseline to one of two
// adjoining bands: at an edge of 700, a baseline of 700.05 falls to the lower one.
std::vector<PdfWord> PdfCheck::WordsIn(int page, double left, double right, double bottom, double top) const {
    constexpr double slack = 0.1;
    std::vector<PdfWord> words;
    for (const PdfWord& word : GetPage(page).words)
        if (word.left > left - slack && word.left < right && word.Baseline() > bottom + slack &&
            word.Baseline() < top + slack)
            words.push_back(word);
    return words;
}

std::string PdfCheck::Joined(const std::vector<PdfWord>& words) {
    std::string text;
    const PdfWord* before = nullptr;
    for (const PdfWord& word : words) {
        // A hyphen at the end of a line joins without a blank, so "Wohn-" and "fläche" below it
        // give "Wohn-fläche". On the same line the blank stays, as in "Alt- und".
        const bool hyphenBreak = before && before->text.ends_with('-') && word.Baseline() < before->Baseline() - 0.1;
        text += (!before || hyphenBreak ? "" : " ") + word.text;
        before = &word;
    }
    return text;
}

std::string PdfCheck::Operators(int page) const {
    // Each page is listed as "page 1: 4 0 R", "content:", "5 0 R".
    const std::vector<std::string> listing = Split(Run({"qpdf", "--show-pages", "FILE"}), "\n");
    // Three lines a page put the object of page 1 at index 2 and that of page 2 at index 5. This
    // holds only while each page has exactly one content stream. The first piece of "5 0 R" is the
    // object number.
    const std::string object = Split(listing.at(3 * page - 1), " ").at(0);
    return RunOn(bytes_, {"qpdf", "--show-object=" + object, "--filtered-stream-data", "FILE"}).output;
}
