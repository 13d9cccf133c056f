// PNG files: pictures survive a round trip with their rows the right way up, damaged input of
// every kind decodes to nothing, and saving replaces a file whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/png.h"

namespace render_test {
namespace {

using engine::DecodePng;
using engine::EncodePng;
using engine::Texture;
using engine::Vec4;
using Bytes = std::vector<std::uint8_t>;

// Made by another encoder: one pixel wide, blue on the top row and red on the bottom one.
const Bytes kBlueOverRed = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x99,
    0x81, 0xB6, 0x27, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x60,
    0x60, 0xF8, 0xFF, 0x9F, 0xE1, 0x3F, 0x90, 0x04, 0x00, 0x11, 0xF8, 0x03, 0xFD, 0xE9, 0x35,
    0xD2, 0xF6, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// Whole, checksummed files whose headers declare 100000 x 100000 and 9000 x 9000 pixels.
const Bytes kHugeSides = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D,
                          0x49, 0x48, 0x44, 0x52, 0x00, 0x01, 0x86, 0xA0, 0x00, 0x01, 0x86, 0xA0,
                          0x08, 0x06, 0x00, 0x00, 0x00, 0xA8, 0x52, 0x0B, 0xC8, 0x00, 0x00, 0x00,
                          0x0B, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x60, 0x40, 0x05, 0x00,
                          0x00, 0x10, 0x00, 0x01, 0x39, 0xBD, 0x8F, 0x65, 0x00, 0x00, 0x00, 0x00,
                          0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
// The sides here are 0x2328, or 9000, far below the 100000 of the file above, but the area is 81
// million pixels, 324 million bytes at four bytes each. The data chunk holds 11 bytes, so the size
// must be judged from the header and not from the length of the file.
const Bytes kHugeArea = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D,
                         0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x23, 0x28, 0x00, 0x00, 0x23, 0x28,
                         0x08, 0x06, 0x00, 0x00, 0x00, 0x6D, 0xD5, 0x72, 0xBA, 0x00, 0x00, 0x00,
                         0x0B, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x60, 0x40, 0x05, 0x00,
                         0x00, 0x10, 0x00, 0x01, 0x39, 0xBD, 0x8F, 0x65, 0x00, 0x00, 0x00, 0x00,
                         0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// Fills a picture with bytes from a seeded generator, alpha included. The standard fixes the
// output of mt19937, so a seed gives the same picture on each run and a failure can be repeated.
Texture Noise(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    Texture t;
    t.Resize(width, height);
    for (std::uint8_t& byte : t.pixels()) byte = static_cast<std::uint8_t>(random());
    return t;
}

// The sides differ, 13 by 7, so a swap of width and height or a wrong row length cannot pass
// unnoticed. The pixels are compared byte for byte, because PNG is lossless.
TEST(RenderPngTest, PictureSurvivesARoundTrip) {
    const Texture original = Noise(13, 7, 1);
    const std::optional<Texture> back = DecodePng(EncodePng(original));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 13);
    EXPECT_EQ(back->height(), 7);
    EXPECT_EQ(back->pixels(), original.pixels());
}

// Files run top row first, textures bottom row first.
TEST(RenderPngTest, RowsAreFlippedBetweenFileAndTexture) {
    // The input comes from another encoder on purpose. If decoding and encoding both forgot to
    // flip, the two mistakes would cancel out in a round trip; fixed bytes pin the decoder first.
    const std::optional<Texture> decoded = DecodePng(kBlueOverRed);
    ASSERT_TRUE(decoded);
    // Row 0 is the bottom one, so the red stored last in the file is found at y 0 and the blue
    // stored first at y 1.
    EXPECT_EQ(decoded->GetPixel(0, 0), Vec4(1, 0, 0, 1));
    EXPECT_EQ(decoded->GetPixel(0, 1), Vec4(0, 0, 1, 1));
    // With the decoder pinned above, encoding and decoding once more checks that the encoder flips
    // the rows too.
    const std::optional<Texture> again = DecodePng(EncodePng(*decoded));
    EXPECT_EQ(again->GetPixel(0, 1), Vec4(0, 0, 1, 1));
}

// A default texture has no pixels, and PNG does not allow a side of zero, so the answer is an
// empty byte list and not a header with no picture.
TEST(RenderPngTest, EmptyPictureEncodesToNothing) {
    EXPECT_TRUE(EncodePng(Texture()).empty());
}

TEST(RenderPngTest, DamagedInputDecodesToNothing) {
    const Bytes good = EncodePng(Noise(16, 16, 2));
    // The undamaged file must decode, or the failures below would prove nothing about the damage.
    ASSERT_TRUE(DecodePng(good));
    // The cuts follow the PNG layout. The signature is 8 bytes; the header chunk's length and type
    // end at 16 and its width at 20, so that cut loses the height. The end chunk is 12 bytes
    // (length, type and checksum, 4 each), so dropping 12 removes it whole and dropping 1 leaves a
    // short checksum.
    std::vector<std::pair<std::string, Bytes>> cases = {
        {"empty", {}},
        {"signature only", Bytes(good.begin(), good.begin() + 8)},
        {"cut in the header", Bytes(good.begin(), good.begin() + 20)},
        {"cut in half", Bytes(good.begin(), good.begin() + good.size() / 2)},
        {"no end marker", Bytes(good.begin(), good.end() - 12)},
        {"end checksum cut", Bytes(good.begin(), good.end() - 1)},
        {"huge sides", kHugeSides},
        {"huge area", kHugeArea},
    };
    Bytes flipped = good;
    // Noise hardly compresses, so the middle of the file lies in the pixel data. One flipped bit
    // there changes the chunk's CRC, which no longer matches the stored one.
    flipped[good.size() / 2] ^= 0x40;
    cases.emplace_back("a flipped bit in the pixel data", flipped);
    std::mt19937 random(3);
    Bytes noise(4096);
    for (std::uint8_t& b : noise) b = static_cast<std::uint8_t>(random());
    cases.emplace_back("random bytes", noise);
    // The plain noise was copied into the list above, so this edit leaves that case alone. With a
    // valid signature in front, decoding gets past the first check and meets a random chunk length
    // and type.
    std::copy(good.begin(), good.begin() + 8, noise.begin());
    cases.emplace_back("random bytes after a signature", noise);
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(DecodePng(bytes)) << name;
}

// Gives each test a folder of its own, so the tests can count its entries to find leftovers.
class RenderPngFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random number keeps runs going on at the same time out of each other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("loomique_png_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Reads the raw bytes, with no newline translation. A file that cannot be opened gives an
    // empty list, which then fails to decode in the test.
    static Bytes ReadAll(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path folder;
};

TEST_F(RenderPngFileTest, SaveReplacesTheFileWholeAndLeavesNothingElse) {
    const auto path = folder / "shot.png";
    std::string error;
    ASSERT_TRUE(engine::SavePng(Noise(4, 4, 4), path, &error)) << error;
    // The second picture differs from the first in size, content and seed, so reading back the old
    // file cannot pass.
    const Texture second = Noise(5, 3, 5);
    ASSERT_TRUE(engine::SavePng(second, path, &error)) << error;
    const std::optional<Texture> read = DecodePng(ReadAll(path));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pixels(), second.pixels());
    // One entry means that no temporary file stays beside the picture after two saves.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(RenderPngFileTest, SaveIntoAMissingFolderFailsWithAReason) {
    std::string error;
    EXPECT_FALSE(engine::SavePng(Noise(2, 2, 6), folder / "nope" / "shot.png", &error));
    // The reason must name the path, so that the user can tell which folder is missing.
    EXPECT_NE(error.find("nope"), std::string::npos) << error;
    // This folder exists, so here the refusal comes from the picture, which has nothing to encode.
    EXPECT_FALSE(engine::SavePng(Texture(), folder / "empty.png", &error));
}

TEST_F(RenderPngFileTest, SaveNeverReplacesWhatIsNotAPlainFile) {
    const auto pipe = folder / "pipe.png";
    // Opening a pipe for writing waits until someone reads from it, so a save that simply opened
    // the path would hang this test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    std::filesystem::create_directories(folder / "album.png");
    for (const auto& path : {pipe, folder / "album.png"}) {
        std::string error;
        EXPECT_FALSE(engine::SavePng(Noise(2, 2, 7), path, &error)) << path;
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    // Both entries are still there, and no temporary file was left by the refused saves.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
}

}  // namespace
}  // namespace render_test
