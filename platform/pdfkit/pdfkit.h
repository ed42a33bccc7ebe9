#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pdfkit {

struct Document;

/// The numbers of the kit's own errors. Those of the library below it start at 4096.
enum ErrorNumber { WrongOrder = 1, BadArgument, BadHandle, FontNotLoaded, NoPages, WriteFailed };

/// Whether `open_file` would accept the path. Nothing is created or emptied by asking.
bool CanWrite(const std::string& path);

}  // namespace pdfkit

/// The PDF kit: writes one document. Lengths are points from the lower left corner of the page, texts are
/// Windows-1252, and control characters print as blanks. Every operation throws `Exception` when it is used wrongly.
class PDFlib {
public:
    class Exception : public std::runtime_error {
    public:
        Exception(int number, const std::string& message, const char* operation)
            : std::runtime_error(message), number_(number), operation_(operation) {}

        int get_errnum() const { return number_; }
        const char* get_errmsg() const { return what(); }
        const char* get_apiname() const { return operation_; }

    private:
        int number_;
        const char* operation_;
    };

    PDFlib();
    ~PDFlib();

    // The document

    /// Begins the document; with an empty path it stays in memory. -1 on failure, explained by `get_errmsg`.
    int open_file(const std::string& path);
    /// Ends the document, which needs at least one page. Only now does the file appear, and only as a whole.
    void close();
    /// The bytes of the closed document, in one piece; they live as long as the kit. A document written to a file is
    /// not kept whole in memory beside it, so this joins its pieces once.
    std::string_view get_buffer() const;
    /// Why the last `open_file`, `load_font` or `load_image` gave a negative result.
    std::string get_errmsg() const;
    /// "Creator", "Author", "Title", "Subject" or "Keywords"; the last value wins.
    void set_info2(std::string_view key, std::string_view value);
    /// "SearchPath": the folder of font files. "FontOutline": "name=file" gives a font file a name.
    /// "fontwarning": with "false", `load_font` answers -1 instead of throwing.
    /// "blind": while it is "true", texts and graphics leave nothing on the page, so a layout can be tried out.
    void set_parameter(std::string_view key, std::string_view value);
    /// "font", "fontsize", "textx" and "texty"; "imagewidth" and "imageheight" in pixels of the image `handle`.
    double get_value(std::string_view key, int handle = 0) const;

    /// A page starts in black, with lines 1 wide and butt caps. The font stays.
    void begin_page(double width, double height);
    void end_page();

    // Text. Measuring needs no page.

    /// A standard font such as "Helvetica", or a TrueType file, which is embedded. Both encodings, "host" and "auto",
    /// mean Windows-1252. The option "fontstyle bold" thickens the outlines.
    int load_font(const std::string& name, std::string_view encoding, std::string_view options = {});
    void setfont(int font, double size);
    /// One line on the baseline `y`. With "position {0 0}" it starts at `x`, with "position {50 0}" it is centred on
    /// it, with "position {100 0}" it ends there.
    void fit_textline(std::string_view text, double x, double y, std::string_view options);
    void show_xy2(std::string_view text, double x, double y);
    /// Continues at the text position, which is where the last text of any kind ended.
    void show2(std::string_view text);
    void set_text_pos(double x, double y);
    /// Fills the box whose lower left corner is (`x`, `y`) from the top: the first baseline lies one font size below
    /// it, and so does each next one. Lines break at blanks, "\n" and "\r\n"; a word wider than the box is split.
    /// `align` is "left", "right", "center" or "justify"; the mode "blind" only measures.
    /// Returns the number of bytes for which there was no room.
    std::size_t show_boxed(std::string_view text, double x, double y, double width, double height,
                           std::string_view align, std::string_view mode);
    /// The width of one line in the current font.
    double stringwidth(std::string_view text) const;
    /// The lines that `show_boxed` needs for all of the text in the current font.
    std::size_t count_lines(std::string_view text, double width) const;

    // Graphics

    /// `type` is "fill" (also for text), "stroke" or "both"; `space` is "rgb", with components from 0 to 1.
    void setcolor(std::string_view type, std::string_view space, double red, double green, double blue, double = 0);
    void setlinewidth(double width);
    /// 0 butt, 1 round, 2 projecting.
    void setlinecap(int cap);
    void moveto(double x, double y);
    void lineto(double x, double y);
    void closepath();
    void rect(double x, double y, double width, double height);
    void stroke();
    void fill();
    void fill_stroke();

    // Images

    /// Loads a virtual or real file of the type "jpeg", "png", "tiff" or "auto". Negative when it is missing or
    /// broken; the document goes on. The same bytes are embedded once, however often they are loaded.
    int load_image(std::string_view type, const std::string& file, std::string_view options = {});
    /// Like `load_image` for the bytes of a JPEG file that the program has just encoded itself, which need no decoding
    /// to be checked. `name` is told when it is refused.
    int load_encoded_jpeg(std::string_view bytes, const std::string& name);
    /// Without options the image stands on (`x`, `y`) at the size that its resolution gives it.
    /// "boxsize {w h} position p fitmethod meet" scales it into that box, "auto" only shrinks it into the box, and with
    /// "clip" it is cut at the box at one pixel per point; position 50 centres it there, 100 moves it to the upper
    /// right.
    void fit_image(int image, double x, double y, std::string_view options = {});
    void close_image(int image);
    /// Makes a copy of the bytes a virtual file. Its name is free again after `delete_pvf`.
    void create_pvf(const std::string& name, const void* bytes, std::size_t length, std::string_view options = {});
    void delete_pvf(const std::string& name);

    // Navigation

    /// The frame of the links that follow: "solid", and no frame with the width 0.
    void set_border_style(std::string_view style, double width);
    void add_weblink(double left, double bottom, double right, double top, const std::string& url);
    /// A bookmark for the current page, at the top level for `parent` 0. Returns its handle, which is never 0.
    int add_bookmark2(std::string_view text, int parent, int open);

private:
    /// Embeds the bytes once; `check` decodes a JPEG first.
    int LoadBytes(std::string bytes, std::string_view type, const std::string& name, bool check, const char* operation);

    std::unique_ptr<pdfkit::Document> document_;
};
