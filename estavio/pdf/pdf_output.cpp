#include <optional>

#include "estavio/pdf/pdf.h"
#include "kdFundus/read_watch.h"
#include "kdFundus/text.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/output.h"

namespace {

/// Beside the error numbers of the PDF kit.
constexpr int readError = 9000;

/// The first of the 101 names of a document that can be written.
std::optional<std::string> FreePath(const std::string& stem) {
    constexpr int lastNumber = 100;
    for (int number = 0; number <= lastNumber; ++number) {
        const std::string path = number == 0 ? stem + ".pdf" : Format("%s_%d.pdf", stem.c_str(), number);
        if (pdfkit::CanWrite(path)) return path;
    }
    return std::nullopt;
}

/// The lines apart for a page, in one line for a message.
std::string ErrorText(const PDFlib::Exception& error, const char* trenner = "\n\n") {
    return Format("Fehler Nummer: %d%s%s", error.get_errnum(), trenner, error.get_errmsg());
}

bool Send(std::string_view bytes) {
    output::Write(bytes);
    return output::Flush();
}

void SendError(const std::string& text) {
    Send("Content-Type: text/html\n\n" + EscapeHtml(text));
}

std::string HttpHeader(std::string filename) {
    // A line break in the name would let it add header lines of its own.
    std::erase_if(filename, [](unsigned char c) { return c < ' ' || c == 0x7F; });
    std::string header = "Content-type: application/pdf\nCache-Control: no-cache, must-revalidate\n";
    if (!filename.empty()) header += "Content-Disposition: attachment; filename=" + filename + "\n";
    return header + "Expires: Mon, 1 Jul 1992 05:00:00 GMT\n\n";
}

}  // namespace

bool CPDF::MakePdfFile(const char* name, bool open) {
    return WriteFileOrDeliver(name, open, [this](std::string_view document) {
        if (!OutputCallback) return Send(document);
        OutputCallback(document.data(), static_cast<long>(document.size()));
        return true;
    });
}

bool CPDF::NewMakePdfFile(const char* name, bool open) {
    return WriteFileOrDeliver(name, open, [](std::string_view) { return true; });
}

bool CPDF::WriteFileOrDeliver(const char* name, bool open, const Delivery& deliver) {
    std::string folder;
    if (name && *name && !HasPath(name)) {
        folder = desktop::TempFolder();
        // Never the working folder instead: on a web server that is often the document root. The folder's own check
        // has said why it cannot be used.
        if (folder.empty()) return false;
    }
    const std::optional<std::string> path = name && *name ? FreePath(folder + name) : "";
    if (!path) {
        desktop::ShowMessage(
            "Konnte die Datei nicht zum Schreiben öffnen.\nMöglicherweise wird sie bereits von Adobe Reader "
            "benutzt.\n\nSchließen Sie bitte Adobe Reader - Dateien",
            "kandora - Fehlermeldung");
        return false;
    }
    if (!path->empty()) FileName = GetFilename(*path);

    try {
        PDFlib kit;
        if (kit.open_file(*path) < 0) {
            desktop::ShowMessage(kit.get_errmsg(), "Fehler");
            return false;
        }
        WriteDocument(kit);
        if (path->empty()) return deliver(kit.get_buffer());
    } catch (const PDFlib::Exception& error) {
        desktop::ShowMessage(ErrorText(error, ", "), "Fehler");
        return false;
    }
    return !open || desktop::Open(*path);
}

bool CPDF::InternetOutput(const std::string& filename) {
    try {
        PDFlib kit;
        if (kit.open_file("") < 0) {
            SendError("could not open file in CPDF::InternetOutput()!");
            return false;
        }
        WriteDocument(kit);
        output::Write(HttpHeader(filename));
        return Send(kit.get_buffer());
    } catch (const PDFlib::Exception& error) {
        SendError(ErrorText(error));
        return false;
    }
}

void CPDF::WriteDocument(PDFlib& kit) {
    struct ForgetKit {
        PDFlib*& kit;
        ~ForgetKit() { kit = nullptr; }
    } atTheEnd{PdfLib};

    PdfLib = &kit;
    PageCounter = 0;
    LowestY = InitialLowestY;
    const CReadWatch reads;
    PdfDocumentHeader();
    Pdf();
    PdfDocumentFooter();
    if (reads.Failed()) throw PDFlib::Exception(readError, CReadWatch::Message, "Pdf");
    kit.close();
}
