/*
 * Covers the classes that carry values between text, files and typed variables. Binary data is
 * checked with zero bytes and bad lengths, columns by assigning German text that lands in bound
 * variables, and table cells by how their kind governs printing, order and sums.
 */
#include <sstream>

#include "shared/bindata.h"
#include "shared/feld.h"
#include "shared/zellwert.h"
#include "tests/support/desktop_test.h"

namespace {

using namespace std::literals;
using BinData = DesktopTest;

TEST_F(BinData, TheStoredLengthIsNotTrusted) {
    CBinData data;
    // Ten digits give the length, then the bytes follow. The sv literal keeps the zero byte, which
    // counts towards the 3.
    data.SetFromText("0000000003A\0C"sv);
    EXPECT_EQ(data.Bytes(), "A\0C"sv);
    EXPECT_EQ(data.GetText(), "0000000003A\0C"sv);
    // In turn: one byte too few, a length beyond int, a negative one, a header cut short, and
    // nothing at all. The first runs on filled data, so a malformed text must also drop what was
    // there.
    for (const char* malformed : {"0000000004ABC", "9999999999ABC", "-000000001ABC", "00003", ""}) {
        data.SetFromText(malformed);
        EXPECT_EQ(data.GetData(), nullptr) << malformed;
    }
}

TEST_F(BinData, FilesReportTheirFailures) {
    CBinData data, loaded;
    data.SetData("A\0C", 3);
    EXPECT_EQ(data.SaveToFile(TempPath("a")), 3);
    EXPECT_EQ(loaded.LoadFromFile(TempPath("a")), 3);
    EXPECT_EQ(loaded.Bytes(), data.Bytes());
    // /dev/full can be opened but refuses the data, so the failure shows up only in writing.
    EXPECT_EQ(data.SaveToFile("/dev/full"), 0);
    EXPECT_EQ(data.SaveToFile(TempPath("missing/a")), 0);
    EXPECT_EQ(loaded.LoadFromFile(tempFolder), 0);
}

TEST(Feld, ReadsGermanTextIntoItsMember) {
    int id = 0, second = 9;
    CMoney betrag;
    CDatum datum;
    CFeldListe columns;
    columns.Add("id", second);
    // The name must be "ID" in capitals; "id" is an ordinary column.
    EXPECT_EQ(columns.GetID(), 0u);
    columns.Add("ID", id);
    columns.Add("Betrag", betrag, 12, 2);
    columns.Add("Datum", datum);
    // Columns are numbered in the order of Add, with `second` at 0. Assigning parses the text into
    // the variable given there, so that variable must still exist.
    columns[1] = "12abc";
    columns[2] = "1.234,5";
    columns[3] = "5.3.2024";
    EXPECT_EQ(columns.GetID(), 12u);
    EXPECT_EQ(betrag.Value(), 1234.5);
    EXPECT_EQ(datum.Long(), 20240305);
}

CZellwert Cell(const char* text, CZellwert::Art art) {
    CZellwert cell(text);
    cell.SetArt(art);
    return cell;
}

TEST(Zellwert, ItsKindDecidesTextOrderAndSum) {
    // Several pairs would sort the other way as text: "12345" comes before "9.999", and
    // "01.01.2024" before "31.12.2023".
    const struct {
        CZellwert::Art art;
        const char *low, *high, *highShown;
    } cases[] = {
        {CZellwert::Text, "10", "9", "9"},
        {CZellwert::Ganzzahl, "9.999", "12345", "12.345"},
        {CZellwert::Betrag, "9,5", "1000", "1.000,00"},
        {CZellwert::BetragKurz, "9,5", "10,50", "10,5"},
        {CZellwert::Datum, "31.12.2023", "01.01.2024", "01.01.2024"},
        {CZellwert::Zeit, "09:30:59", "09:31", "09:31"},
        {CZellwert::Prozent, "", "2,5", "2,50 %"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Cell(c.low, c.art) < Cell(c.high, c.art)) << c.art;
        // The reverse is checked too, as a comparison that is true both ways would break sorting.
        EXPECT_FALSE(Cell(c.high, c.art) < Cell(c.low, c.art)) << c.art;
        EXPECT_EQ(Cell(c.high, c.art).Str(), c.highShown);
    }
    EXPECT_EQ((CZellwert(1000.25) += CZellwert(2)).Str(), "1.002,25");
    // The dot groups thousands: 1023 is 3FF, padded to four digits.
    EXPECT_EQ(CZellwert("1.023").ToHex(4), "03FF");

    std::stringstream stream;
    // The blank inside the first cell must not end it when it is read back.
    stream << CZellwert("a b") << CZellwert(7);
    CZellwert first, second;
    stream >> first >> second;
    EXPECT_EQ(first.Str() + second.Str(), "a b7");
}

}  // namespace
