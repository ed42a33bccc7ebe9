#include "estavio/parties/user.h"

#include <time.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <numeric>
#include <set>
#include <thread>

#include "kdFundus/transaction.h"
#include "platform/desktop/files.h"
#include "tests/support/database_test.h"

namespace {

using namespace ::testing;

constexpr char email[] = "eva@example.org";

class User : public DatabaseTest {
protected:
    User() {
        eva.Name = "eva";
        eva.Email = email;
        eva.Password = "Größe'7";
        eva.Rights = 40;
    }

    static int Login(const std::string& password) { return CUser().GetUserID(email, password); }
    /// Adds a user whose e-mail address is his name at example.org.
    static CUser AddUser(const std::string& name, const std::string& password) {
        CUser user;
        user.Name = name;
        user.Email = name + "@example.org";
        user.Password = password;
        user.Add();
        return user;
    }
    std::string StoredPassword() { return SqlValue("SELECT Password FROM user"); }
    std::string PasswordWidth() {
        return SqlValue(
            "SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS WHERE TABLE_SCHEMA=DATABASE() AND "
            "TABLE_NAME='user' AND COLUMN_NAME='Password'");
    }

    CUser eva;
};

TEST_F(User, TheLoginAnswersWithTheKeyOrTheReason) {
    eva.Add();
    EXPECT_EQ(Login("gRÖßE'7"), 1);
    EXPECT_EQ(CUser().GetUserID("", "Größe'7"), 0);
    EXPECT_EQ(CUser().GetUserID("jan@example.org", "Größe'7"), -1);
    EXPECT_EQ(Login("falsch"), -2);
    EXPECT_EQ(Login(StoredPassword()), -2);
    EXPECT_EQ(Login(""), -3);

    eva.Password.clear();
    eva.Save();
    EXPECT_EQ(StoredPassword(), "");
    EXPECT_EQ(Login(""), -3);
    EXPECT_EQ(Login("falsch"), -2);
}

TEST_F(User, EveryWriteHashesANewPasswordOnce) {
    eva.QuickInsert();
    const std::string hash = StoredPassword();
    EXPECT_THAT(hash, StartsWith("$argon2id$"));

    CUser loaded;
    loaded.Seek(eva.ID);
    loaded.Save();
    eva.QuickSave();
    EXPECT_EQ(StoredPassword(), hash);

    for (const auto save : {&CUser::Save, &CUser::QuickSave}) {
        loaded.Password = "Größe'7";
        (loaded.*save)();
        EXPECT_NE(StoredPassword(), hash) << "each hash has a salt of its own";
    }
    EXPECT_EQ(Login("Größe'7"), 1);
    EXPECT_THAT(statements, Each(Not(HasSubstr("Größe"))));
}

TEST_F(User, AClearPasswordInAnOldNarrowTableIsReplacedAtTheFirstLogin) {
    eva.Exists(1);
    Sql("ALTER TABLE user MODIFY Password VARCHAR(50) NOT NULL DEFAULT '', ADD INDEX alt (Password)");
    Sql("INSERT INTO user (Email, Password) VALUES ('eva@example.org', 'Geheim')");
    EXPECT_EQ(Login("Gemein"), -2);
    EXPECT_EQ(StoredPassword(), "Geheim");

    EXPECT_EQ(Login("GEHEIM"), 1);
    EXPECT_THAT(StoredPassword(), StartsWith("$argon2id$"));
    EXPECT_EQ(Login("geheim"), 1);
    EXPECT_THAT(SqlRows("SHOW INDEX FROM user WHERE Column_name='Password'"), IsEmpty());
}

// A login, a write or a reset never waits to widen an older, narrow password column while a colleague is using the
// table, for every reader of it would wait behind: the login goes on with the password as it stands, a new or an
// issued password is refused with one line, and nothing is cut. Once the colleague is done, the next login widens and
// hashes.
TEST_F(User, ALoginLeavesANarrowPasswordColumnThatAColleagueIsUsing) {
    eva.Exists(1);
    Sql("ALTER TABLE user MODIFY Password VARCHAR(50) NOT NULL DEFAULT '', ADD INDEX alt (Password)");
    Sql("INSERT INTO user (ID, Email, Password) VALUES (1, 'eva@example.org', 'Geheim')");
    AsColleague("START TRANSACTION");
    AsColleague("SELECT * FROM user");
    // A login costs a key derivation or two; a busy machine takes a second or two for them.
    const auto promptly = [](long long milliseconds) {
        return milliseconds < 4000 ? std::string("promptly") : Format("in %lld ms", milliseconds);
    };
    const auto taken = InProcesses(2, [&](int i) {
        // Were an alteration to wait, it would give up after eight seconds here, not after the server's day.
        Sql("SET SESSION lock_wait_timeout=8");
        if (i == 1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return "read " + promptly(MillisecondsOf([&] { CountRows("user"); }));
        }
        ExpectSqlErrors();
        testing::internal::CaptureStderr();
        int login = 0;
        unsigned stored = 1;
        const long long logged = MillisecondsOf([&] { login = Login("GEHEIM"); });
        const long long written = MillisecondsOf([&] {
            CUser user;
            user.Seek(1);
            user.Password = "Neu'8";
            stored = user.Save();
        });
        const std::string issued = CUser().GetPasswordByEmail(email);
        const std::string lines = testing::internal::GetCapturedStderr();
        return Format("login %d %s, stored %u %s, issued \"%s\": %s", login, promptly(logged).c_str(), stored,
                      promptly(written).c_str(), issued.c_str(), lines.c_str());
    });
    const std::string line =
        "kandora: the password column of the table user was not widened, as others using it would have waited, and "
        "takes no new password until the next login or table check widens it\n";
    EXPECT_EQ(taken[0], "login 1 promptly, stored 0 promptly, issued \"\": " + line + line + line);
    EXPECT_EQ(taken[1], "read promptly");
    EXPECT_EQ(StoredPassword(), "Geheim");
    EXPECT_EQ(PasswordWidth(), "50");

    AsColleague("COMMIT");
    EXPECT_EQ(Login("geheim"), 1);
    EXPECT_EQ(PasswordWidth(), "255");
    EXPECT_THAT(StoredPassword(), StartsWith("$argon2id$"));
    EXPECT_EQ(Login("Geheim"), 1);
}

TEST_F(User, ALoginInsideAHostsTransactionLeavesItAsItFoundIt) {
    eva.Exists(1);
    Sql("CREATE TABLE arbeit (Wert INT)");
    AsColleague("SET SESSION innodb_lock_wait_timeout=1");
    // An older table with a wide column, then one with the narrow column, which cannot be widened inside a transaction.
    for (const char* older :
         {"", "ALTER TABLE user MODIFY Password VARCHAR(50) NOT NULL DEFAULT '', ADD INDEX alt (Password)"}) {
        Sql("DELETE FROM user");
        if (*older) Sql(older);
        Sql("DELETE FROM arbeit");
        Sql("INSERT INTO user (ID, Email, Password) VALUES (1, 'eva@example.org', 'Geheim')");
        {
            CUser record;
            CTransaction transaction(record);
            Sql("INSERT INTO arbeit VALUES (1)");
            EXPECT_EQ(Login("GEHEIM"), 1);
            // The login holds no lock that a colleague would wait for.
            AsColleague("UPDATE user SET Rights=5 WHERE ID=1");
            EXPECT_TRUE(transaction.Commit());
        }
        EXPECT_EQ(SqlValue("SELECT COUNT(*) FROM arbeit"), "1");
        EXPECT_EQ(StoredPassword(), "Geheim");
        EXPECT_EQ(Login("geheim"), 1);
        EXPECT_THAT(StoredPassword(), StartsWith("$argon2id$")) << "outside a transaction";
    }
}

TEST_F(User, TheTableCheckHashesPasswordsThatAnOlderInstallationLeftInTheClear) {
    eva.Exists(1);
    Sql("ALTER TABLE user DROP NewPassword, MODIFY Password VARCHAR(50) NOT NULL DEFAULT '', ADD INDEX alt (Password)");
    Sql("INSERT INTO user (Email, Password) VALUES ('eva@example.org', 'Sommer2019Klar'), ('ute@example.org', ''), "
        "('jan@example.org', 'JanGeheim77')");
    // The server's logs, kept and replicated, must never hold a clear password.
    const std::string log = TempPath("general.log");
    Sql("SET GLOBAL general_log_file='" + Escape(log) + "', general_log=1");
    statements.clear();
    ASSERT_TRUE(CUser().Exists(1));
    Sql("SET GLOBAL general_log=0");
    EXPECT_THAT(SqlRows("SHOW INDEX FROM user WHERE Column_name='Password'"), IsEmpty());
    const auto hashed = SqlRows("SELECT Password FROM user ORDER BY ID");
    EXPECT_THAT(hashed, ElementsAre(StartsWith("$argon2id$"), "", StartsWith("$argon2id$")));
    const std::string logged = desktop::ReadFile(log).value_or("");
    EXPECT_THAT(logged, HasSubstr("UPDATE"));
    for (const char* clear : {"Sommer2019Klar", "JanGeheim77"}) {
        EXPECT_THAT(logged, Not(HasSubstr(clear)));
        EXPECT_THAT(statements, Each(Not(HasSubstr(clear))));
    }
    ASSERT_TRUE(CUser().Exists(1));
    EXPECT_EQ(SqlRows("SELECT Password FROM user ORDER BY ID"), hashed);
    EXPECT_EQ(Login("SOMMER2019KLAR"), 1);
}

TEST_F(User, ANarrowPasswordColumnIsWidenedBeforeAHashCouldBeCut) {
    // No clear password is left to hash, and the user has only the issued one to log in with.
    const auto oldTable = [&] {
        Sql("DROP TABLE IF EXISTS user");
        Sql("CREATE TABLE user (ID INT NOT NULL AUTO_INCREMENT PRIMARY KEY, Password VARCHAR(50) NOT NULL DEFAULT '', "
            "Email VARCHAR(100) NOT NULL DEFAULT '', INDEX (Password))");
        Sql("INSERT INTO user (Email) VALUES ('eva@example.org')");
    };
    oldTable();
    ASSERT_TRUE(CUser().Exists(1));
    EXPECT_EQ(PasswordWidth(), "255");

    // A host that never runs the table check.
    oldTable();
    const std::string issued = CUser().GetPasswordByEmail(email);
    ASSERT_THAT(issued, SizeIs(16));
    EXPECT_EQ(Login(issued), 1);
    EXPECT_EQ(Login(issued), 1);
    EXPECT_EQ(PasswordWidth(), "255");
}

TEST_F(User, AForgottenPasswordIsIssuedBesideTheOldOneUntilItIsUsed) {
    eva.Add();
    Sql("INSERT INTO user (Name) VALUES ('ohne E-Mail')");
    const auto before = SqlRows("SELECT * FROM user");
    EXPECT_STREQ(eva.GetPasswordByEmail(""), "");
    EXPECT_STREQ(eva.GetPasswordByEmail("jan@example.org"), "");
    EXPECT_EQ(SqlRows("SELECT * FROM user"), before);

    // Anyone who knows the e-mail address can ask, on a connection of his own.
    CDataServer strangersServer;
    CDatenbank strangers(database.Name);
    ASSERT_TRUE(strangers.OpenDatabase(strangersServer.Connect("localhost", DatabaseUser(), "", 3306, "", "")));
    const auto request = [&] {
        CUser stranger;
        stranger.SetDatabase(&strangers);
        return std::string(stranger.GetPasswordByEmail(email));
    };
    const std::string unused = request(), issued = request();
    EXPECT_NE(unused, issued);
    EXPECT_EQ(Login("Größe'7"), 1);
    EXPECT_EQ(Login(unused), -2) << "a later request replaces it";
    EXPECT_EQ(Login(issued), 1);
    EXPECT_EQ(Login("Größe'7"), -2);
    EXPECT_EQ(Login(issued), 1);

    // A password that the user sets voids one issued before, also in a record read before it was issued.
    CUser loaded;
    loaded.Seek(eva.ID);
    const std::string voided = request();
    loaded.Password = "Neu";
    ASSERT_TRUE(loaded.Update());
    EXPECT_EQ(Login(voided), -2);
    EXPECT_EQ(Login("neu"), 1);

    FailWrites("user", "UPDATE");
    EXPECT_STREQ(eva.GetPasswordByEmail(email), "");
}

TEST_F(User, IssuedAndDrawnPasswordsHaveEightyRandomBits) {
    eva.Add();
    const std::function<std::string()> sources[] = {[&] { return std::string(eva.GetPasswordByEmail(email)); },
                                                    [&] {
                                                        const std::string drawn = eva.GetPassword();
                                                        EXPECT_EQ(eva.Password, drawn);
                                                        return drawn;
                                                    }};
    for (const auto& draw : sources) {
        // 16 characters; over 40 of them every one of the 32 signs turns up, but for a chance below 10⁻⁷.
        std::set<char> signs;
        for (int i = 0; i < 40; ++i) {
            const std::string password = draw();
            EXPECT_THAT(password, MatchesRegex("[0-9A-HJKMNP-TV-Z]{16}"));
            signs.insert(password.begin(), password.end());
        }
        EXPECT_EQ(signs.size(), 32u);
    }
}

TEST_F(User, UsersAreFoundByLoginName) {
    EXPECT_EQ(eva.GetMaxRights(), 0u);
    eva.Password.clear();
    eva.Add();

    CUser again;
    again.Name = "eva";
    EXPECT_EQ(again.Add(), eva.ID);
    EXPECT_EQ(again.Email, email);
    EXPECT_EQ(again.GetRights("eva"), 40u);
    EXPECT_EQ(again.GetRights("jan"), 0u);
    EXPECT_EQ(again.GetMaxRights(), 40u);
    EXPECT_EQ(CUser().GetName(eva.ID), "eva");
    EXPECT_EQ(CUser().GetName(99), "");
}

TEST_F(User, AClerksFullNameIsStoredWholeAndALongerOneIsRefused) {
    // As an older installation made it, with names of up to 50 characters.
    Sql("CREATE TABLE user (ID INT NOT NULL AUTO_INCREMENT PRIMARY KEY, Name VARCHAR(50) NOT NULL DEFAULT '', INDEX "
        "(Name(50))) CHARACTER SET latin1");
    ASSERT_TRUE(CUser().Exists(1));
    EXPECT_EQ(SqlValue("SELECT COLUMN_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA=DATABASE() AND "
                       "TABLE_NAME='user' AND COLUMN_NAME='Name'"),
              "varchar(100)");

    eva.Name = "Dr. Eva-Maria Katharina Freifrau von und zu Schößler von Überlingen-Neuhaus";
    ASSERT_GT(eva.Name.size(), 50u);
    ASSERT_NE(eva.Add(), 0u);
    EXPECT_EQ(CUser().GetName(eva.ID), eva.Name);
    EXPECT_EQ(CUser().GetUserID(eva.Name), eva.ID);
    EXPECT_THAT(messages, IsEmpty());

    CUser lang = eva;
    lang.Name = std::string(101, 'x');
    EXPECT_EQ(lang.Update(), 0);
    CTransaction transaction(lang);
    lang.ID = 0;
    lang.Email.clear();
    EXPECT_EQ(lang.Insert(), 0u);
    EXPECT_FALSE(transaction.Commit());
    EXPECT_THAT(messages, ElementsAre(HasSubstr("\"Name\" hat 101 Zeichen, es passen höchstens 100"),
                                      HasSubstr("\"Name\" hat 101 Zeichen, es passen höchstens 100")));
    EXPECT_THAT(SqlRows("SELECT Name FROM user"), ElementsAre(eva.Name));
}

TEST_F(User, AnEmailOfBlanksIsNotThatOfAUserWithoutOne) {
    eva.Email = eva.Password = "";
    eva.Add();
    EXPECT_EQ(CUser().GetUserID(" ", ""), -1);
    EXPECT_STREQ(CUser().GetPasswordByEmail(" "), "");
    EXPECT_EQ(StoredPassword(), "");
}

/// The median of the times.
double Median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// The median time of `runs` calls of each of two actions, taken in turn so that a change of the machine's load hits
/// both alike: the smaller over the larger.
double TimeRatio(const std::function<void()>& first, const std::function<void()>& second, int runs = 7) {
    std::vector<double> times[2];
    for (int run = 0; run < runs; ++run)
        for (int which : {0, 1}) {
            const auto start = std::chrono::steady_clock::now();
            (which ? second : first)();
            times[which].push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    const double medians[2] = {Median(times[0]), Median(times[1])};
    return std::min(medians[0], medians[1]) / std::max(medians[0], medians[1]);
}

TEST_F(User, TheTimeOfAnAnswerDoesNotTellWhetherTheEmailHasAnAccount) {
    eva.Add();
    CUser ohne;
    ohne.Name = "ohne";
    ohne.Email = "ohne@example.org";
    ohne.Add();
    CUser ute;
    ute.Name = "ute";
    ute.Email = "ute@example.org";
    ute.Password = "Ute'1";
    ute.Add();
    CUser().GetPasswordByEmail(ute.Email);
    const auto unknownLogin = [] { EXPECT_EQ(CUser().GetUserID("jan@example.org", "Größe'7"), -1); };
    const struct {
        const char* what;
        std::function<void()> known, unknown;
    } cases[] = {
        {"a wrong password", [] { EXPECT_EQ(Login("falsch"), -2); }, unknownLogin},
        {"a user without a password", [] { EXPECT_EQ(CUser().GetUserID("ohne@example.org", "x"), -2); }, unknownLogin},
        {"a pending new password", [] { EXPECT_EQ(CUser().GetUserID("ute@example.org", "x"), -2); }, unknownLogin},
        {"a forgotten password", [] { EXPECT_STRNE(CUser().GetPasswordByEmail(email), ""); },
         [] { EXPECT_STREQ(CUser().GetPasswordByEmail("jan@example.org"), ""); }},
    };
    for (const auto& c : cases) EXPECT_GE(TimeRatio(c.known, c.unknown), 0.5) << c.what;
}

TEST_F(User, AFreshProcessTellsNothingByTheTimeOfItsOneLogin) {
    // As a CGI program or a worker per request runs it: one login in each process. The users are stored and the
    // reset made pending without a password being checked here, so that no process forked below has checked one.
    eva.Add();
    ASSERT_STRNE(CUser().GetPasswordByEmail(AddUser("ute", "Ute'1").Email), "");
    const struct {
        const char* what;
        const char* email;
        int answer;
    } kinds[] = {
        {"an unknown e-mail", "jan@example.org", CUser::EmailUnknown},
        {"a wrong password", email, CUser::PasswordWrong},
        {"a wrong password beside a pending reset", "ute@example.org", CUser::PasswordWrong},
    };
    constexpr int kindCount = std::size(kinds), rounds = 100;
    // Each round runs one process of each kind, all at once, so that they meet the same load of the machine; they start
    // in an order that moves on by one each round. Each measures the time its login takes, and the processor time: the
    // work. A busy machine moves both by more than a tenth from one round to the next, so each is taken relative to
    // the mean of its round, where the load of the moment drops out, and the medians of these are compared.
    enum Measure { Time, Work, measures };
    std::vector<double> relative[measures][kindCount];
    int faster[measures][kindCount][kindCount] = {};
    for (int round = 0; round < rounds; ++round) {
        const auto kindOf = [&](int process) { return (round + process) % kindCount; };
        const std::vector<std::string> answers = InProcesses(kindCount, [&](int process) {
            const auto work = [] {
                timespec now{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
                return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
            };
            const auto time = std::chrono::steady_clock::now();
            const auto worked = work();
            const int answer = CUser().GetUserID(kinds[kindOf(process)].email, "falsch");
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - time,
                                                            done = work() - worked;
            return Format("%d %f %f", answer, took.count(), done.count());
        });
        double now[measures][kindCount];
        for (int process = 0; process < kindCount; ++process) {
            const int kind = kindOf(process);
            int answer = 0;
            ASSERT_EQ(std::sscanf(answers[process].c_str(), "%d %lf %lf", &answer, &now[Time][kind], &now[Work][kind]),
                      3)
                << answers[process];
            ASSERT_EQ(answer, kinds[kind].answer) << kinds[kind].what;
        }
        for (int measure : {Time, Work}) {
            const double mean = std::accumulate(std::begin(now[measure]), std::end(now[measure]), 0.0) / kindCount;
            for (int a = 0; a < kindCount; ++a) {
                relative[measure][a].push_back(now[measure][a] / mean);
                for (int b = 0; b < kindCount; ++b) faster[measure][a][b] += now[measure][a] < now[measure][b];
            }
        }
    }
    for (int measure : {Time, Work}) {
        const char* what = measure == Time ? "the time" : "the processor time";
        double medians[kindCount];
        for (int a = 0; a < kindCount; ++a) medians[a] = Median(relative[measure][a]);
        for (int a = 0; a < kindCount; ++a)
            for (int b = 0; b < kindCount; ++b) {
                if (a == b) continue;
                EXPECT_LE(medians[a] / medians[b], 1.05)
                    << what << " of " << kinds[a].what << " against " << kinds[b].what << ": " << medians[a]
                    << " against " << medians[b] << " of the mean of a round";
                // Were they alike, one would be the faster in 80 of 100 rounds with a chance below 1 in 10⁹.
                EXPECT_LT(faster[measure][a][b], rounds * 4 / 5)
                    << kinds[a].what << " was faster than " << kinds[b].what << " by " << what << " in "
                    << faster[measure][a][b] << " of " << rounds << " rounds";
            }
    }
}

TEST_F(User, OneEmailAddressBelongsToOneUser) {
    eva.Add();
    CUser twin;
    twin.Name = "eva2";
    twin.Email = "EVA@example.org";
    twin.Password = "Zwilling";
    testing::internal::CaptureStderr();
    EXPECT_EQ(twin.Add(), 0u);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("another user already has the same e-mail"));
    EXPECT_EQ(CountRows("user"), 1);
    EXPECT_EQ(Login("Zwilling"), -2);
    EXPECT_EQ(Login("Größe'7"), 1);

    twin.Email = "eva2@example.org";
    EXPECT_EQ(twin.Add(), 2u);
    CUser again;
    again.Name = "eva";
    again.Email = "eva2@example.org";
    EXPECT_EQ(again.Add(), 1u) << "a user already stored is found by name";
}

TEST_F(User, NoWriteGivesAUserAnotherUsersEmailAddress) {
    eva.Add();
    AddUser("jan", "Jan'1");
    const auto stored = [] {
        CUser record;
        record.Seek(2);
        return record;
    };
    const auto fresh = [] {
        CUser record;
        record.Name = "eva2";
        record.Password = "Zwilling";
        return record;
    };
    // Each takes eva's address, written otherwise, for a user who lacks it, or gives one address to two users.
    const struct {
        const char* write;
        CUser record;
        std::function<bool(CUser&)> run;
    } writes[] = {
        {"Save of a new user", fresh(), [](CUser& u) { return u.Save() != 0; }},
        {"Insert", fresh(), [](CUser& u) { return u.Insert() != 0; }},
        {"QuickSave of a new user", fresh(), [](CUser& u) { return u.QuickSave() != 0; }},
        {"QuickInsert", fresh(), [](CUser& u) { return u.QuickInsert() != 0; }},
        {"Save of a stored user", stored(), [](CUser& u) { return u.Save() != 0; }},
        {"Update", stored(), [](CUser& u) { return u.Update() != 0; }},
        {"QuickSave of a stored user", stored(), [](CUser& u) { return u.QuickSave() != 0; }},
        {"QuickUpdate", stored(), [](CUser& u) { return u.QuickUpdate() != 0; }},
        {"Update of chosen rows", stored(), [](CUser& u) { return u.Update("Name='jan'") != 0; }},
        {"Update of two rows", stored(),
         [](CUser& u) {
             u.Email = "neu@example.org";
             return u.Update("ID IN (1, 2)") != 0;
         }},
    };
    const auto before = SqlRows("SELECT * FROM user ORDER BY ID");
    for (auto w : writes) {
        w.record.Email = "Eva@Example.ORG ";
        testing::internal::CaptureStderr();
        EXPECT_FALSE(w.run(w.record)) << w.write;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "kandora: the user \"" + w.record.Name +
                      "\" is not stored: another user already has the same e-mail address\n")
            << w.write;
        EXPECT_EQ(SqlRows("SELECT * FROM user ORDER BY ID"), before) << w.write;
    }
    EXPECT_EQ(Login("Größe'7"), 1);

    // Inside a host's transaction the refusal fails it.
    {
        CUser record = stored();
        CTransaction transaction(record);
        record.Rights = 7;
        ASSERT_TRUE(record.Save());
        record.Email = email;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(record.Save());
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(transaction.Commit());
    }
    EXPECT_EQ(SqlRows("SELECT * FROM user ORDER BY ID"), before);

    // A user may write the address he holds, in another case too, and users of an older table who share one keep it.
    Sql("INSERT INTO user (Name, Email) VALUES ('alt', 'alt@example.org'), ('alt2', 'ALT@example.org')");
    CUser own = stored();
    own.Email = "JAN@example.org";
    EXPECT_TRUE(own.Save());
    for (unsigned id : {3u, 4u}) {
        CUser old;
        old.Seek(id);
        old.Rights = 5;
        EXPECT_TRUE(old.Update());
        old.Rights = 6;
        EXPECT_TRUE(old.Update("Email='alt@example.org'"));
    }
    own.Email = "neu@example.org";
    EXPECT_TRUE(own.Update("Name='jan'"));
    EXPECT_THAT(
        SqlRows("SELECT ID, Email, Rights FROM user ORDER BY ID"),
        ElementsAre("1|eva@example.org|40", "2|neu@example.org|0", "3|alt@example.org|6", "4|alt@example.org|6"));
}

TEST_F(User, TwoClerksGivingOneEmailAddressToTwoUsersAtOnceGiveItToOne) {
    for (const char* name : {"jan", "ute"}) AddUser(name, "");
    // The first clerk, inside a transaction, finds the address free and is held up before he writes; the second saves
    // meanwhile. Either would find it free.
    const auto answers = InProcesses(2, [this](int clerk) {
        CUser user;
        user.Seek(clerk + 1);
        user.Email = clerk ? "NEU@example.org" : "neu@example.org";
        if (clerk) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            testing::internal::CaptureStderr();
            const bool saved = user.Save();
            testing::internal::GetCapturedStderr();
            return std::string(saved ? "stored" : "refused");
        }
        AfterEachStatement([](std::string_view statement) {
            if (statement.find("Email") != statement.npos && statement.ends_with("FOR UPDATE"))
                std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        });
        CTransaction transaction(user);
        const bool saved = user.Save();
        return std::string(saved && transaction.Commit() ? "stored" : "refused");
    });
    EXPECT_THAT(answers, ElementsAre("stored", "refused"));
    EXPECT_THAT(SqlRows("SELECT ID FROM user WHERE Email='neu@example.org'"), ElementsAre("1"));
}

TEST_F(User, TheTableCheckNamesUsersWhoShareAnEmailAddressAndLeavesThem) {
    eva.Exists(1);
    Sql("INSERT INTO user (Name, Email) VALUES ('a', 'eva@example.org'), ('b', 'jan@example.org'), "
        "('c', 'EVA@example.org'), ('d', ''), ('e', ''), ('f', 'eva@example.org')");
    const auto before = SqlRows("SELECT * FROM user ORDER BY ID");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(CUser().Exists(1));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "kandora: the users 1, 3, 6 of the table user share the e-mail address \"eva@example.org\"\n");
    EXPECT_EQ(SqlRows("SELECT * FROM user ORDER BY ID"), before);
}

TEST_F(User, APasswordThatANarrowColumnCannotTakeInsideATransactionFailsIt) {
    eva.Exists(1);
    Sql("INSERT INTO user (Name, Email) VALUES ('ute', 'ute@example.org')");
    Sql("ALTER TABLE user MODIFY Password VARCHAR(20) NOT NULL DEFAULT ''");
    const auto before = SqlRows("SELECT * FROM user ORDER BY ID");
    const std::function<bool()> writes[] = {
        [&] { return eva.Insert() != 0; },
        [&] { return *CUser().GetPasswordByEmail("ute@example.org") != 0; },
        [&] {
            CUser ute;
            ute.GetUserID("ute");
            ute.Password = "Neu";
            return ute.Update() != 0;
        },
    };
    for (const auto& write : writes) {
        CUser record;
        CTransaction transaction(record);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(write());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, HasSubstr("kandora: the table user must be widened"));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_FALSE(transaction.Commit());
    }
    EXPECT_EQ(SqlRows("SELECT * FROM user ORDER BY ID"), before);
    ASSERT_TRUE(CUser().Exists(1));
    EXPECT_STRNE(CUser().GetPasswordByEmail("ute@example.org"), "") << "outside a transaction it is widened";
}

TEST_F(User, TheTypedPasswordMayBeTheRecordsOwnMember) {
    eva.Exists(1);
    Sql("INSERT INTO user (Email, Password) VALUES ('eva@example.org', 'Geheim')");
    eva.Password = "falsch";
    EXPECT_EQ(eva.GetUserID(eva.Email, eva.Password), -2);
}

}  // namespace
