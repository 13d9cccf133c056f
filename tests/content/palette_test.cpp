// The thread and bead colours: distinct names, found by name, reached by any index.
#include "content/palette.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace content_test {
namespace {

// Checks the thread colour table and the three ways to reach a colour: by name, by index and from
// a packed hex number. Gathering the names in a set exposes duplicates, since a repeated name
// leaves the set smaller than the table.
TEST(PaletteTest, ThreadColoursHaveDistinctNamesAndOpaqueColours) {
    std::set<std::string> names;
    for (const content::NamedColor& c : content::kThreadColors) {
        names.insert(std::string(c.name));
        EXPECT_EQ(c.color.a, 1.0f) << c.name;
    }
    EXPECT_EQ(names.size(), content::kThreadColors.size());
}

TEST(PaletteTest, ColoursAreFoundByNameInAnyCase) {
    const content::NamedColor* mint = content::FindThreadColor("mINT");
    ASSERT_NE(mint, nullptr);
    EXPECT_EQ(mint->name, "Mint");
    EXPECT_EQ(content::FindThreadColor("Mintz"), nullptr);
    EXPECT_EQ(content::FindThreadColor(""), nullptr);
}

TEST(PaletteTest, IndicesWrapBothWays) {
    const int n = static_cast<int>(content::kThreadColors.size());
    // An index past the end comes round to the start, n + 2 giving entry 2, and -1 gives the last
    // entry.
    EXPECT_EQ(content::ThreadColor(n + 2), content::kThreadColors[2].color);
    EXPECT_EQ(content::ThreadColor(-1), content::kThreadColors[n - 1].color);
}

TEST(PaletteTest, HexReadsRedGreenBlue) {
    // The bytes 0xFF, 0x80 and 0x00 become 1, 128/255 and 0; alpha comes from the second argument.
    const engine::Vec4 c = content::Hex(0xFF8000, 0.5f);
    EXPECT_EQ(c, engine::Vec4(1.0f, 128.0f / 255.0f, 0.0f, 0.5f));
}

}  // namespace
}  // namespace content_test
