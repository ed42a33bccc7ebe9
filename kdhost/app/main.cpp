// A small host for the trade module: connects to the database and opens one dialog or list.

#include <QApplication>
#include <QCommandLineParser>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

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
    parser.addVersionOption();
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

/// Qt's own arguments, which the application object takes off the command line, with one dash or two; those of the
/// first list take a value, after a blank or "=".
constexpr std::string_view qtOptionsWithValue[] = {
    "platform",  "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry", "qwindowicon",
    "icon",      "qwindowtitle",       "title",         "session", "display",         "name",     "style",
    "stylesheet"};
constexpr std::string_view qtFlags[] = {"reverse", "testability", "nograb", "dograb", "widgetcount", "qmljsdebugger"};

/// The command line without Qt's own arguments, which our parser does not know.
QStringList WithoutQtArguments(const QStringList& arguments) {
    QStringList ours;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        std::string name = FromQt(arguments[i]);
        if (i == 0 || name == "--" || !name.starts_with('-')) {
            ours << arguments[i];
            continue;
        }
        name.erase(0, name.starts_with("--") ? 2 : 1);
        const bool valueAttached = name.find('=') != std::string::npos;
        name.erase(std::min(name.find('='), name.size()));
        if (std::ranges::find(qtOptionsWithValue, name) != std::end(qtOptionsWithValue)) {
            if (!valueAttached) ++i;
        } else if (std::ranges::find(qtFlags, name) == std::end(qtFlags)) {
            ours << arguments[i];
        }
    }
    return ours;
}

/// Whether the option holds a whole number from `lowest` to `highest`.
bool InRange(const QCommandLineParser& parser, const char* name, qlonglong lowest, qlonglong highest) {
    bool isNumber = false;
    const qlonglong value = parser.value(ToQt(name)).toLongLong(&isNumber);
    return isNumber && value >= lowest && value <= highest;
}

/// Why the command line cannot be served; empty when it can.
std::string Mistake(const QCommandLineParser& parser) {
    if (!FindFenster(parser.positionalArguments())) return "Unknown window or more than one window.";
    if (!InRange(parser, "kind", INT_MIN, INT_MAX)) return "The kind is not a whole number.";
    if (!InRange(parser, "id", 0, UINT_MAX)) return "The ID is not a whole number from 0 to 4294967295.";
    if (!InRange(parser, "level", 0, CKdApp::MaxRights))
        return Format("The level is not a whole number from 0 to %d.", CKdApp::MaxRights);
    return {};
}

/// Help, the version and a wrong command line need no display, which the windows cannot do without: they are answered
/// before Qt looks for one, and a wrong command line ends with the usage and the code 2.
void AnswerWithoutDisplay(int argc, char** argv, QCommandLineParser& parser) {
    const QCoreApplication commandLine(argc, argv);
    QCoreApplication::setApplicationVersion(ToQt(KANDORA_VERSION));
    std::string mistake;
    if (!parser.parse(WithoutQtArguments(QCoreApplication::arguments())))
        mistake = FromQt(parser.errorText());
    else if (parser.isSet(ToQt("help")) || parser.isSet(ToQt("help-all")))
        parser.showHelp(EXIT_SUCCESS);
    else if (parser.isSet(ToQt("version")))
        parser.showVersion();
    else
        mistake = Mistake(parser);
    if (mistake.empty()) return;
    std::fprintf(stderr, "kdhost: %s\n\n", mistake.c_str());
    parser.showHelp(usageError);
}

/// What Qt says while the application object looks for a display. Without one Qt ends the process with an abort;
/// the host says why in one line instead and exits with 1. With one, what Qt said is passed on afterwards.
class DisplayWatch {
public:
    DisplayWatch() : previous_(qInstallMessageHandler(&Note)) {}
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;
    ~DisplayWatch() {
        qInstallMessageHandler(previous_);
        for (const auto& [type, category, text] : said())
            qt_message_output(type, QMessageLogContext(nullptr, 0, nullptr, category.c_str()), text);
    }

private:
    struct Said {
        QtMsgType type;
        std::string category;
        QString text;
    };
    static std::vector<Said>& said() {
        static std::vector<Said> messages;
        return messages;
    }
    static void Note(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type != QtFatalMsg) {
            said().push_back({type, context.category ? context.category : "", text});
            return;
        }
        std::fputs("kdhost: the windows need a display: set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen\n",
                   stderr);
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }

    QtMessageHandler previous_;
};

}  // namespace

int main(int argc, char** argv) {
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    AnswerWithoutDisplay(argc, argv, parser);
    std::optional<DisplayWatch> watch(std::in_place);
    QApplication application(argc, argv);
    watch.reset();
    QCoreApplication::setApplicationVersion(ToQt(KANDORA_VERSION));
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
