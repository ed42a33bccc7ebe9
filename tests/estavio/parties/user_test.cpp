#include "estavio/parties/user.h"

#include <functional>
#include <set>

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

TEST_F(User, AnEmailOfBlanksIsNotThatOfAUserWithoutOne) {
    eva.Email = eva.Password = "";
    eva.Add();
    EXPECT_EQ(CUser().GetUserID(" ", ""), -1);
    EXPECT_STREQ(CUser().GetPasswordByEmail(" "), "");
    EXPECT_EQ(StoredPassword(), "");
}

TEST_F(User, TheTypedPasswordMayBeTheRecordsOwnMember) {
    eva.Exists(1);
    Sql("INSERT INTO user (Email, Password) VALUES ('eva@example.org', 'Geheim')");
    eva.Password = "falsch";
    EXPECT_EQ(eva.GetUserID(eva.Email, eva.Password), -2);
}

}  // namespace
