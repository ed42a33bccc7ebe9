/*
 * Stores files and pictures in the database and checks what comes back, both through the return
 * values and by plain SQL on the rows. The fixture writes its input into a temporary folder and
 * offers an empty `picture` record, which the tests use to import, refresh, read and export. Keys
 * start at 1 in each test, so the tests name rows by number. FailWrites makes a chosen kind of
 * statement on a table fail, to show what a refused write reports.
 */
#include "estavio/pdf/xpicture.h"

#include "platform/desktop/files.h"
#include "tests/support/database_test.h"
#include "tests/support/pictures.h"

using imaging::Picture;
using imaging::Size;
using testing::ElementsAre;

namespace {

class Attachments : public DatabaseTest {
protected:
    // Overwrites an earlier file of the same name. The refresh tests rely on this to change a file
    // behind a stored path.
    std::string File(const std::string& name, const std::string& bytes) {
        EXPECT_TRUE(desktop::WriteFile(TempPath(name), bytes));
        return TempPath(name);
    }

    CXPicture picture;
};

TEST_F(Attachments, AFileIsStoredOnceAndCanBeReplaced) {
    // The length is given because the literal holds a zero byte, at which a plain conversion would
    // stop after "a". Zero, quote, backslash and 0xFF must all survive the way through SQL.
    const std::string bytes("a\0'\\\xFF", 5);
    const std::string path = File("O'Neill.tar.gz", bytes);
    CXAttachment attachment;
    EXPECT_EQ(attachment.UpdateFile(path), 0u);
    EXPECT_EQ(attachment.AddFile(TempPath("fehlt")), 0u);
    EXPECT_EQ(attachment.AddFile(Replaced(path, "/", "\\")), 1u);

    // The path came in with backslashes and is now given with slashes. Both lead to row 1, whose
    // path is stored with slashes.
    CXAttachment found;
    EXPECT_EQ(found.AddFile(path), 1u);
    EXPECT_EQ(found.BinData.Bytes(), bytes);
    EXPECT_THAT(SqlRows("SELECT Path, Size, Extension FROM xattachment"), ElementsAre(path + "|5|gz"));

    EXPECT_EQ(found.UpdateFile(TempPath("fehlt")), 0u);
    EXPECT_EQ(found.BinData.Bytes(), bytes);
    EXPECT_EQ(found.UpdateFile(File("neu.txt", "neu")), 1u);
    // The cell begins with the length in ten digits, then the bytes: 0000000003 and "neu".
    EXPECT_THAT(SqlRows("SELECT BinData, Size, Extension FROM xattachment"), ElementsAre("0000000003neu|3|txt"));
    FailWrites("xattachment", "UPDATE");
    EXPECT_EQ(found.UpdateFile(path), 0u);
}

TEST_F(Attachments, PicturesAreScaledDownButNeverUp) {
    // The limits are 2240 by 1680. 3000x1000 shrinks by 2240/3000, and the height 746.67 is cut to
    // 746; 100x2000 shrinks by 0.84 to 84x1680. 5000x1 would get a height of 0.448, but a side
    // never falls below 1.
    for (const auto& [given, stored] : {std::pair<Size, Size>{{4480, 3360}, {2240, 1680}},
                                        {{3000, 1000}, {2240, 746}},
                                        {{100, 2000}, {84, 1680}},
                                        {{5000, 1}, {2240, 1}},
                                        {{100, 80}, {100, 80}}}) {
        CXPicture record;
        EXPECT_EQ(record.ImportFile(File("bild.bmp", PlainBitmap(given.width, given.height))), stored);
        EXPECT_EQ(Picture::Decode(picture.ReadJpeg(record.ID).value()).GetSize(), stored);
    }
}

TEST_F(Attachments, AKnownPathIsImportedAgainOnlyByARefresh) {
    const std::string path = File("a.bmp", PlainBitmap(8, 6));
    EXPECT_EQ(picture.ImportPicture(Replaced(path, "/", "\\")), (Size{8, 6}));
    picture.ImportPicture(File("b.bmp", PlainBitmap(8, 6)));
    File("a.bmp", PlainBitmap(20, 10));
    // The file is 20x10 by now, but a path already stored answers with its stored size.
    EXPECT_EQ(picture.ImportPicture(path), (Size{8, 6}));

    picture.Refresh(1);
    EXPECT_EQ(picture.GetPictureSize(1), (Size{20, 10}));
    // A file that can no longer be decoded keeps its stored picture and must not stop RefreshAll
    // from reaching the next one.
    File("a.bmp", "kaputt");
    File("b.bmp", PlainBitmap(30, 10));
    picture.RefreshAll();
    EXPECT_EQ(picture.GetPictureSize(1), (Size{20, 10}));
    EXPECT_EQ(picture.GetPictureSize(2), (Size{30, 10}));
    EXPECT_THAT(SqlRows("SELECT Path, Extension FROM xpicture ORDER BY ID"),
                ElementsAre(path + "|JPG", TempPath("b.bmp|JPG")));
}

TEST_F(Attachments, AnImportThatStoresNothingReportsNoSize) {
    const std::string bitmap = PlainBitmap(40, 30);
    for (const std::string& bytes : {std::string(), bitmap.substr(0, 900), PlainBitmap(70'000, 1)})
        EXPECT_EQ(picture.ImportPicture(File("bild.bmp", bytes)), Size());
    EXPECT_EQ(CountRows("xpicture"), 0);
    FailWrites("xpicture", "INSERT");
    Picture inMemory = Picture::Decode(bitmap);
    EXPECT_EQ(picture.ImportImage(inMemory), Size());
}

TEST_F(Attachments, AWrongSizeNeverLeadsPastTheCell) {
    picture.ImportFile(SamplePicture("red_clear.png"));
    const std::string jpeg(picture.BinData.Bytes());
    // The Size column may disagree with the cell. A size that is too large still yields the whole
    // JPEG, while a negative one, or 100 for a cell of three bytes, yields no picture size.
    Sql("UPDATE xpicture SET Size=2000000000 WHERE ID=1");
    EXPECT_EQ(picture.ReadJpeg(1), jpeg);
    for (const char* damage : {"Size=-5", "Size=100, BinData='abc'"}) {
        Sql(std::string("UPDATE xpicture SET ") + damage + " WHERE ID=1");
        EXPECT_EQ(picture.GetPictureSize(1), Size());
    }
    EXPECT_EQ(picture.ReadJpeg(2), std::nullopt);
}

TEST_F(Attachments, ExportScalesAndOverwritesOnlyWhenAsked) {
    picture.ImportFile(File("bild.bmp", PlainBitmap(400, 300)));
    const std::string target = File("1.jpg", "alt");
    // The exported file is named after the key, so picture 1 meets the existing 1.jpg and has to
    // leave it alone.
    EXPECT_FALSE(picture.ExportJpeg(tempFolder.c_str(), 100, 100, 1, false));
    EXPECT_EQ(desktop::ReadFile(target), "alt");
    EXPECT_TRUE(picture.ExportJpeg(tempFolder.c_str(), 100, 100, 1, true));
    EXPECT_EQ(Picture::Load(target).GetSize(), (Size{100, 75}));
    EXPECT_FALSE(picture.ExportJpeg(tempFolder.c_str(), 100, 100, 2, true));
    EXPECT_FALSE(desktop::ReadFile(TempPath("2.jpg")));
}

}  // namespace
