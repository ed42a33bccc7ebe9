#include "estavio/pdf/pdf_strip.h"

#include <gmock/gmock.h>

namespace {

/// Strips of 10 points, each of which can begin a sheet; `kept` joins each to the next but the last.
PDFStrips Lines(int count, bool kept) {
    PDFStrips strips;
    for (int i = 0; i < count; ++i) strips.push_back({.Height = 10, .Print = [] {}, .KeepWithNext = kept});
    if (!strips.empty()) strips.back().KeepWithNext = false;
    return strips;
}

std::vector<std::size_t> Sizes(const std::vector<PDFStrips>& sheets) {
    std::vector<std::size_t> sizes;
    for (const PDFStrips& sheet : sheets) sizes.push_back(sheet.size());
    return sizes;
}

TEST(Paginate, KeptLinesThatDoNotFitLeaveNoLastLineAlone) {
    using testing::ElementsAre;
    // Five free lines on sheets of 40 points: four and one.
    EXPECT_THAT(Sizes(Paginate(Lines(5, false), 40)), ElementsAre(4u, 1u));
    // Five kept lines are more than a sheet: they break, but take two lines to the next.
    EXPECT_THAT(Sizes(Paginate(Lines(5, true), 40)), ElementsAre(3u, 2u));
    // What the first sheet holds already counts, and may leave no room at all on it.
    EXPECT_THAT(Sizes(Paginate(Lines(3, true), 40, 20)), ElementsAre(0u, 3u));
    EXPECT_THAT(Sizes(Paginate(Lines(3, false), 40, 20)), ElementsAre(2u, 1u));
}

TEST(Paginate, AContinuedSheetBeginsWithTheHeadingOfItsFirstStrip) {
    PDFStrips strips = Lines(6, false);
    const auto heading = std::make_shared<PDFStrip>(PDFStrip{.Height = 10, .Print = [] {}});
    for (PDFStrip& strip : strips) strip.Heading = heading;
    const std::vector<PDFStrips> sheets = Paginate(strips, 40);
    // 4 lines, then the heading and 2.
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[1].size(), 3u);
    EXPECT_FLOAT_EQ(StripsHeight(sheets[1]), 30);
}

}  // namespace
