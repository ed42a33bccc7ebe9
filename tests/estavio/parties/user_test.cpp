#include "estavio/parties/user.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>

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
    std::string StoredPassword() { return SqlValue("SELECT Password FROM user"); }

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
    const auto width = [&] {
        return SqlValue(
            "SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS WHERE "
            "TABLE_SCHEMA=DATABASE() AND TABLE_NAME='user' AND COLUMN_NAME='Password'");
    };
    oldTable();
    ASSERT_TRUE(CUser().Exists(1));
    EXPECT_EQ(width(), "255");

    // A host that never runs the table check.
    oldTable();
    const std::string issued = CUser().GetPasswordByEmail(email);
    ASSERT_THAT(issued, SizeIs(16));
    EXPECT_EQ(Login(issued), 1);
    EXPECT_EQ(Login(issued), 1);
    EXPECT_EQ(width(), "255");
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
    double medians[2];
    for (int which : {0, 1}) {
        std::ranges::sort(times[which]);
        medians[which] = times[which][runs / 2];
    }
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
