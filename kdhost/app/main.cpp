// A small host for the trade module: connects to the database and opens one dialog or list.

#include <QApplication>
#include <QCommandLineParser>
#include <algorithm>
#include <cstdlib>

#include "kdFundus/text.h"
#include "kdFundus/ui/dialog.h"
#include "kdFundus/ui/qt_text.h"
#include "kdhost/app/desktop_hooks.h"
#include "kdhost/app/host_app.h"
#include "kdhost/app/launcher.h"
#include "shared/datenbank.h"
#include "shared/numeric.h"

namespace {

constexpr int usageError = 2;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void DescribeCommandLine(QCommandLineParser& parser) {
    std::string description =
        "Opens a window of the trade module. KANDORA_DB_USER and KANDORA_DB_PASSWORD name the database "
        "account.\n\nWindows:";
    for (const Fenster& fenster : AlleFenster())
        description += Format("\n  %s\n      %s", fenster.name, fenster.description);
    parser.setApplicationDescription(ToQt(description));
    parser.addHelpOption();
    parser.addPositionalArgument(ToQt("window"), ToQt("One of those above; the first by default."), ToQt("[window]"));

    const auto add = [&](const char* name, const char* value, const char* text, const std::string& preset) {
        parser.addOption({ToQt(name), ToQt(text), ToQt(value), ToQt(preset)});
    };
    add("kind", "N", "The mode of the dialog or the kind of the list.", "0");
    add("id", "ID", "The record, document or address.", "0");
    add("reference", "TEXT", "An article's reference, or its beginning.", "");
    add("level", "N", "The user's rights; 100, the highest, by default.", std::to_string(CKdApp::MaxRights));
    add("server", "HOST", "The database server; localhost by default.", "localhost");
    add("database", "NAME", "The database; kandora by default.", "kandora");
}

const Fenster* FindFenster(const QStringList& arguments) {
    if (arguments.size() > 1) return nullptr;
    const std::span<const Fenster> alle = AlleFenster();
    const std::string name = arguments.isEmpty() ? alle.front().name : FromQt(arguments.front());
    const auto found = std::ranges::find(alle, name, &Fenster::name);
    return found == alle.end() ? nullptr : &*found;
}

/// Help and a wrong window need no display, which the windows cannot do without. Qt's own arguments, such as
/// "-platform", are known only to the application object, so a command line that holds them is left to it.
void AnswerWithoutDisplay(int argc, char** argv, QCommandLineParser& parser) {
    const QCoreApplication commandLine(argc, argv);
    if (!parser.parse(QCoreApplication::arguments())) return;
    if (parser.isSet(ToQt("help")) || parser.isSet(ToQt("help-all"))) parser.showHelp(EXIT_SUCCESS);
    if (!FindFenster(parser.positionalArguments())) parser.showHelp(usageError);
}

}  // namespace

int main(int argc, char** argv) {
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    AnswerWithoutDisplay(argc, argv, parser);
    QApplication application(argc, argv);
    parser.process(application);
    const Fenster* fenster = FindFenster(parser.positionalArguments());
    if (!fenster) parser.showHelp(usageError);
    const auto option = [&](const char* name) { return FromQt(parser.value(ToQt(name))); };

    // Until the hooks are installed, the reason for a failure goes to standard error.
    const std::string user = Environment("KANDORA_DB_USER");
    CDataServer server;
    CDatenbank database(option("database"));
    st_mysql* connection = server.Connect(option("server").c_str(), user.c_str(),
                                          Environment("KANDORA_DB_PASSWORD").c_str(), 3306, "", "");
    if (!connection || !database.OpenDatabase(connection)) return EXIT_FAILURE;
    SetDefaultDatabase(&database);

    InstallDesktopHooks();
    CKdHostApp host;
    host.SetCurrentUser(0, user, ParseInt(option("level")));
    fenster->run({ParseInt(option("kind")), static_cast<unsigned>(ParseLong(option("id"))), option("reference")});
    return EXIT_SUCCESS;
}
