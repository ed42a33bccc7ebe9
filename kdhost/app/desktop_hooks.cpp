#include "kdhost/app/desktop_hooks.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "kdFundus/ui/qt_text.h"
#include "platform/desktop/desktop.h"

namespace {

/// A box that shows its text as it is; Qt would take some texts for markup.
struct PlainBox : QMessageBox {
    PlainBox(Icon icon, const std::string& caption, const std::string& text)
        : QMessageBox(icon, ToQt(caption), ToQt(text), NoButton, QApplication::activeWindow()) {
        setTextFormat(Qt::PlainText);
    }
};

void ShowMessage(const std::string& text, const std::string& caption) {
    PlainBox(QMessageBox::Warning, caption, text).exec();
}

bool AskYesNo(const std::string& question) {
    PlainBox box(QMessageBox::Question, "Kandora", question);
    const QPushButton* yes = box.addButton(ToQt("&Ja"), QMessageBox::YesRole);
    box.setDefaultButton(box.addButton(ToQt("&Nein"), QMessageBox::NoRole));
    box.exec();
    return box.clickedButton() == yes;
}

/// The opener gets one encoded URL, which is neither an option nor anything that a shell sees.
bool Open(const std::string& target) {
    if (const QFileInfo file(QFile::decodeName(target.c_str())); file.exists())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
    const QUrl address(ToQt(target.starts_with("www.") ? "https://" + target : target));
    return address.isValid() && !address.isRelative() && QDesktopServices::openUrl(address);
}

}  // namespace

void InstallDesktopHooks() {
    desktop::Hooks& hooks = desktop::CurrentHooks();
    hooks.message = ShowMessage;
    hooks.question = AskYesNo;
    hooks.clipboard = [](const std::string& text) { QApplication::clipboard()->setText(ToQt(text)); };
    hooks.open = Open;
}
