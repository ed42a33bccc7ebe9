#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

/// The floor of what writing a report can cost: the pages of a PDF that the library wrote, read back once, and
/// written again with the PDF library alone, with the same text runs, lines, colours and JPEG pictures.
namespace floor_pdf {

/// One operator of a page's content with its operands, as the PDF has them.
struct Operation {
    std::string op;
    std::vector<double> numbers;
    std::string text;  ///< The bytes of a string, or a resource name without its slash.
};

struct Page {
    double width = 0, height = 0;
    std::map<std::string, std::string> fonts;  ///< The base font of each font resource, such as "F1".
    std::vector<Operation> operations;
};

struct Pages {
    std::vector<Page> pages;
    std::vector<std::string> pictures;  ///< The bytes of the JPEG pictures, in the order the pages draw them.
};

/// Reads a PDF that `qpdf --qdf --object-streams=disable` has laid out, and takes the bytes of the JPEG pictures its
/// pages draw, in order.
/// Nothing when it holds an operator that `Write` does not know.
std::optional<Pages> Read(const std::string& qdf, std::vector<std::string> pictures);

/// Writes the pages to `path` as the library writes its documents: compressed, into memory and then, in the pieces that
/// the PDF library holds, to the file.
bool Write(const Pages& pages, const std::string& path);

}  // namespace floor_pdf
