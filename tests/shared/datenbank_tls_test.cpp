#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "shared/datenbank.h"
#include "tests/support/desktop_test.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr char account[] = "kandora";
constexpr char password[] = "geheim";

/// Runs a program; what went wrong, or empty when it succeeded.
std::string RunProgram(const std::vector<std::string>& arguments) {
    const ProcessResult result = RunProcess(arguments);
    return result.status == 0 ? "" : arguments.front() + " " + arguments.at(1) + " failed\n";
}

/// A key and a certificate in `folder`, as "<name>-key.pem" and "<name>-cert.pem". Signed by the authority in
/// `authority` ("ca-cert.pem" and "ca-key.pem"), or by itself when that is empty. What went wrong, or empty.
std::string MakeCertificate(const fs::path& folder, const std::string& name, const std::string& subject,
                            const std::string& extensions, const fs::path& authority = {}) {
    const std::string key = folder / (name + "-key.pem");
    if (std::string failed =
            RunProgram({"openssl", "genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out", key});
        !failed.empty())
        return failed;
    const std::string certificate = folder / (name + "-cert.pem"), distinguished = "/CN=" + subject;
    std::vector<std::string> arguments = {"openssl", "req", "-x509", "-key", key, "-out", certificate};
    arguments.insert(arguments.end(), {"-days", "2", "-subj", distinguished, "-addext", extensions});
    if (!authority.empty())
        arguments.insert(arguments.end(), {"-CA", authority / "ca-cert.pem", "-CAkey", authority / "ca-key.pem"});
    return RunProgram(arguments);
}

/// A port on the loopback address that nothing listens on just now.
unsigned FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

std::string ServerProgram(const std::string& name) {
    const fs::path system = fs::path("/usr/sbin") / name;
    return fs::exists(system) ? system.string() : name;
}

/// A MariaDB server of its own that speaks TLS on a port of 127.0.0.1 and nowhere else, with a certificate for
/// that address from a test authority. It knows one account, which must show a certificate of that authority.
///
/// The server starts in the first test's `SetUp`: GoogleTest reports the tests of a suite whose `SetUpTestSuite`
/// fails as skipped, and CTest counts them so.
class TlsServer : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        static const std::string failed = Start();
        ASSERT_EQ(failed, "") << Log();
    }

    /// What went wrong, or empty when the server is ready.
    static std::string Start() {
        char name[] = "/tmp/kandora-tls.XXXXXX";
        folder = mkdtemp(name);
        for (const char* sub : {"ca", "other", "client"}) fs::create_directory(folder / sub);
        const std::string leaf = "basicConstraints=critical,CA:FALSE", authority = "basicConstraints=critical,CA:TRUE";
        // In this order: the authority signs the others.
        const struct {
            fs::path folder;
            const char* name;
            const char* subject;
            std::string extensions;
            fs::path authority;
        } certificates[] = {
            {folder / "ca", "ca", "Kandora Test CA", authority, {}},
            {folder / "other", "ca", "Kandora Test CA", authority, {}},
            {folder, "server", "127.0.0.1", "subjectAltName=IP:127.0.0.1", folder / "ca"},
            {folder, "elsewhere", "db.example.org", "subjectAltName=DNS:db.example.org", folder / "ca"},
            {folder / "client", "client", account, leaf, folder / "ca"},
        };
        for (const auto& c : certificates)
            if (std::string failed = MakeCertificate(c.folder, c.name, c.subject, c.extensions, c.authority);
                !failed.empty())
                return failed;

        std::ofstream(folder / "init.sql")
            << "CREATE USER '" << account << "'@'127.0.0.1' IDENTIFIED BY '" << password << "' REQUIRE X509;\n";
        const std::vector<std::string> options = {"--no-defaults",
                                                  "--datadir=" + (folder / "data").string(),
                                                  "--tmpdir=" + folder.string(),
                                                  "--user=" + user,
                                                  "--skip-name-resolve",
                                                  "--innodb-log-file-size=16M",
                                                  "--innodb-flush-log-at-trx-commit=0",
                                                  "--innodb-doublewrite=0",
                                                  "--innodb-use-native-aio=0",
                                                  "--innodb-flush-method=nosync"};
        std::vector<std::string> install = {"mariadb-install-db"};
        install.insert(install.end(), options.begin(), options.end());
        // The accounts are reached by address and socket only, so no host name needs to resolve (`--force`).
        install.insert(install.end(), {"--auth-root-authentication-method=socket", "--auth-root-socket-user=" + user,
                                       "--skip-test-db", "--force"});
        if (std::string failedInstall = RunProgram(install); !failedInstall.empty()) return failedInstall;

        port = FreePort();
        std::vector<std::string> arguments = {ServerProgram("mariadbd")};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.insert(
            arguments.end(),
            {"--bind-address=127.0.0.1", "--port=" + std::to_string(port), "--socket=" + Socket(),
             "--pid-file=" + (folder / "pid").string(), "--ssl-ca=" + (folder / "ca" / "ca-cert.pem").string(),
             "--ssl-cert=" + (folder / "server-cert.pem").string(), "--ssl-key=" + (folder / "server-key.pem").string(),
             "--init-file=" + (folder / "init.sql").string()});
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t log;
        posix_spawn_file_actions_init(&log);
        posix_spawn_file_actions_addopen(&log, STDERR_FILENO, (folder / "log").c_str(), O_WRONLY | O_CREAT, 0600);
        const int spawned = posix_spawn(&server, argv[0], &log, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&log);
        if (spawned != 0) return "mariadbd could not be started";
        for (int i = 0; i < 600 && Log().find("ready for connections") == std::string::npos; ++i) {
            if (waitpid(server, nullptr, WNOHANG) == server) {
                server = 0;
                return "the server ended";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return Log().find("ready for connections") == std::string::npos ? "the server did not come up within a minute"
                                                                        : "";
    }

    static void TearDownTestSuite() {
        if (server > 0) {
            kill(server, SIGKILL);
            waitpid(server, nullptr, 0);
        }
        fs::remove_all(folder);
    }

    static std::string Socket() { return (folder / "socket").string(); }
    static std::string Log() {
        std::ostringstream text;
        text << std::ifstream(folder / "log").rdbuf();
        return text.str();
    }

    /// Connects with the client's certificate and tells the cipher of the connection; empty when it is refused.
    static std::string Cipher() {
        CDataServer connection;
        const std::string certificate = (folder / "client" / "client-cert.pem").string();
        CDatenbank database;
        if (!database.OpenDatabase(connection.Connect("127.0.0.1", account, password, port, "", certificate.c_str())))
            return {};
        return std::string(database.Query("SHOW STATUS LIKE 'Ssl_cipher'").FetchRow().Cell(1));
    }

    static fs::path folder;
    static unsigned port;
    static pid_t server;
    /// The operating system's user who runs the tests, who is also the server's administrator.
    static inline const std::string user = getpwuid(getuid())->pw_name;
};

fs::path TlsServer::folder;
unsigned TlsServer::port = 0;
pid_t TlsServer::server = 0;

TEST_F(TlsServer, TheServerMustShowACertificateThatTheClientsAuthorityOrTheSystemTrusts) {
    const fs::path beside = folder / "client" / "ca-cert.pem";
    struct {
        const char* authority;  ///< Copied beside the client's certificate.
        const char* systemStore;
        bool connects;
    } const cases[] = {
        {"ca", nullptr, true},
        {"other", nullptr, false},
        {nullptr, nullptr, false},
        {nullptr, "ca", true},
        // The store is not asked while an authority lies beside the certificate.
        {"other", "ca", false},
    };
    for (const auto& [authority, systemStore, connects] : cases) {
        fs::remove(beside);
        if (authority) fs::copy_file(folder / authority / "ca-cert.pem", beside);
        if (systemStore)
            setenv("SSL_CERT_FILE", (folder / systemStore / "ca-cert.pem").c_str(), 1);
        else
            setenv("SSL_CERT_FILE", (folder / "none.pem").c_str(), 1);
        clipboard.clear();
        const std::string cipher = Cipher();
        EXPECT_EQ(!cipher.empty(), connects)
            << (authority ? authority : "-") << " " << (systemStore ? systemStore : "-");
        EXPECT_EQ(clipboard.empty(), connects) << clipboard;
    }
    unsetenv("SSL_CERT_FILE");
}

TEST_F(TlsServer, AStatementLongerThanTheServerTakesIsRefusedAndTheConnectionStaysUsable) {
    // This server keeps the default packet size.
    fs::copy_file(folder / "ca" / "ca-cert.pem", folder / "client" / "ca-cert.pem",
                  fs::copy_options::overwrite_existing);
    CDataServer connection;
    const std::string certificate = (folder / "client" / "client-cert.pem").string();
    CDatenbank database;
    ASSERT_TRUE(
        database.OpenDatabase(connection.Connect("127.0.0.1", account, password, port, "", certificate.c_str())));
    const std::size_t packet =
        std::stoul(std::string(database.Query("SELECT @@max_allowed_packet").FetchRow().Cell(0)));

    const std::string select = "SELECT LENGTH('";
    for (const std::size_t length : {packet - select.size() - 4, packet - select.size() - 3}) {
        testing::internal::CaptureStderr();
        CResult answer = database.Query(select + std::string(length, 'a') + "')");
        const std::string said = testing::internal::GetCapturedStderr();
        if (length + select.size() + 2 < packet - 1) {
            EXPECT_EQ(answer.FetchRow().Cell(0), std::to_string(length)) << said;
        } else {
            EXPECT_FALSE(answer);
            EXPECT_THAT(said, HasSubstr("is longer than the server takes")) << said;
        }
        EXPECT_EQ(database.Query("SELECT 17").FetchRow().Cell(0), "17");
    }
}

// It spoils the server for the tests after it.
TEST_F(TlsServer, AServerWhoseCertificateNamesAnotherHostIsRefused) {
    fs::copy_file(folder / "ca" / "ca-cert.pem", folder / "client" / "ca-cert.pem",
                  fs::copy_options::overwrite_existing);
    ASSERT_THAT(Cipher(), Not(IsEmpty()));

    for (const char* part : {"-cert.pem", "-key.pem"})
        fs::copy_file(folder / ("elsewhere" + std::string(part)), folder / ("server" + std::string(part)),
                      fs::copy_options::overwrite_existing);
    // The server's administrator is whoever installed it, logged in by socket identity.
    ASSERT_EQ(RunProgram({"mariadb", "--no-defaults", "--socket=" + Socket(), "--user=" + user, "-e", "FLUSH SSL"}),
              "");
    EXPECT_THAT(Cipher(), IsEmpty());
    EXPECT_THAT(clipboard, Not(IsEmpty()));
}

}  // namespace
