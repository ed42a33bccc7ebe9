#include "kdhost/app/desktop_hooks.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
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

/// How long the desktop's opener may take to say whether it found a viewer.
constexpr int openerPatienceMs = 3000;

/// Whether the process ends within `ms`. Meanwhile the windows are repainted and answer the window manager; what the
/// user types or clicks waits until then, so that nothing is opened twice.
bool FinishesWithin(QProcess& process, int ms) {
    if (process.state() == QProcess::NotRunning) return true;
    QEventLoop loop;
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    patience.start(ms);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return process.state() == QProcess::NotRunning;
}

/// Hands one encoded URL to the desktop's opener, which sees neither an option nor a shell. Its start says nothing
/// (it fails later when there is no viewer), so its exit status decides. An opener that is still running after a
/// while waits for the viewer that it started, and has shown the target.
bool RunOpener(const QUrl& url) {
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({url.toString(QUrl::FullyEncoded)});
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->start();
    if (opener->waitForStarted() && !FinishesWithin(*opener, openerPatienceMs)) {
        QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
        return true;
    }
    const bool shown = opener->error() == QProcess::UnknownError && opener->exitStatus() == QProcess::NormalExit &&
                       opener->exitCode() == 0;
    delete opener;
    return shown;
}

bool Open(const std::string& target) {
    if (const QFileInfo file(QFile::decodeName(target.c_str())); file.exists())
        return RunOpener(QUrl::fromLocalFile(file.absoluteFilePath()));
    const QUrl address(ToQt(target.starts_with("www.") ? "https://" + target : target));
    return address.isValid() && !address.isRelative() && RunOpener(address);
}

}  // namespace

void InstallDesktopHooks() {
    desktop::Hooks& hooks = desktop::CurrentHooks();
    hooks.message = ShowMessage;
    hooks.question = AskYesNo;
    hooks.clipboard = [](const std::string& text) { QApplication::clipboard()->setText(ToQt(text)); };
    hooks.open = Open;
}
