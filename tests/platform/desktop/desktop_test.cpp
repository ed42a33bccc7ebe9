/*
 * Checks the desktop layer against the real file system: the private temporary folder, nested
 * output redirections, the conversion to and from UTF-8, and the replacement of files.
 */
#include "tests/support/desktop_test.h"

#include <sys/stat.h>
#include <unistd.h>

#include <numeric>

#include "platform/desktop/desktop.h"
#include "platform/desktop/encoding.h"
#include "platform/desktop/files.h"
#include "platform/desktop/output.h"

namespace {

using Desktop = DesktopTest;

TEST_F(Desktop, TheTemporaryFolderMustBePrivate) {
    // Without hooks the folder is derived from TMPDIR and the user's ID.
    desktop::CurrentHooks() = {};
    setenv("TMPDIR", tempFolder.c_str(), 1);
    const std::string folder = TempPath("kandora-" + std::to_string(geteuid()));
    EXPECT_EQ(desktop::TempFolder(), folder + '/');

    chmod(folder.c_str(), 0755);
    EXPECT_EQ(desktop::TempFolder(), "");
    rmdir(folder.c_str());
    // A link is refused even though it leads to a folder that exists.
    ASSERT_EQ(symlink(tempFolder.c_str(), folder.c_str()), 0);
    EXPECT_EQ(desktop::TempFolder(), "");
    unsetenv("TMPDIR");
}

TEST_F(Desktop, RedirectionsEndInAnyOrder) {
    output::Capture outer;
    output::ToFile first(TempPath("1")), second(TempPath("2")), unopened(TempPath("missing/3"));
    // The first redirection ends while the second is still active, so what follows must go on to
    // the second file.
    EXPECT_TRUE(first.Close());
    output::Write("zwei");
    EXPECT_TRUE(second.Close());
    EXPECT_FALSE(unopened.Close());
    output::Write("außen");
    EXPECT_EQ(desktop::ReadFile(TempPath("2")), "zwei");
    EXPECT_EQ(outer.Text(), "außen");

    // Writing to this device fails for lack of space, and the failure must come out when closing.
    output::ToFile full("/dev/full");
    output::Write("x");
    EXPECT_FALSE(full.Close());
}

TEST(Encoding, EveryByteSurvivesUtf8) {
    EXPECT_EQ(ToUtf8("ä€"), "\xC3\xA4\xE2\x82\xAC");
    std::string allBytes(256, '\0');
    std::iota(allBytes.begin(), allBytes.end(), '\0');
    EXPECT_EQ(FromUtf8(ToUtf8(allBytes)), allBytes);
    // A character outside the code page, a stray continuation byte and a sequence cut short each
    // become one question mark.
    EXPECT_EQ(FromUtf8("\xF0\x9F\x98\x80 \x80 \xE2\x82"), "? ? ?");
}

TEST_F(Desktop, AReplacedFileKeepsItsPermissionsAndTheLinksToIt) {
    const std::string file = TempPath("privat"), link = TempPath("link");
    ASSERT_TRUE(desktop::WriteFile(file, "alt"));
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    ASSERT_EQ(symlink("privat", link.c_str()), 0);

    EXPECT_TRUE(desktop::WriteFile(link, "neu"));
    EXPECT_EQ(desktop::ReadFile(file), "neu");
    struct stat status {};
    // stat follows the link, so this reads the mode of the target file.
    stat(link.c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}

}  // namespace
