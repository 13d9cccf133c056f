// A picture's channels are stored as bytes rounded half away from zero, as std::lround rounds,
// and out-of-range or undefined values land on the nearest end.
#include "engine/texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

std::uint8_t Stored(float v) {
    engine::Texture t(1, 1);
    t.SetPixel(0, 0, engine::Vec4(v, 0.0f, 0.0f, 1.0f));
    return t.pixels()[0];
}

TEST(TextureTest, ChannelsRoundLikeLroundEvenAtEveryHalfStep) {
    for (int k = 0; k < 255; ++k) {
        // The values on and either side of each half step between two bytes.
        const float half = (static_cast<float>(k) + 0.5f) / 255.0f;
        for (float v : {std::nextafter(half, 0.0f), half, std::nextafter(half, 1.0f),
                        static_cast<float>(k) / 255.0f}) {
            const long expected = std::lround(v * 255.0f);
            ASSERT_EQ(Stored(v), expected) << "value " << v;
        }
    }
}

TEST(TextureTest, OutOfRangeAndUndefinedChannelsLandOnTheEnds) {
    const struct {
        float value;
        int stored;
    } cases[] = {{-3.0f, 0},
                 {0.0f, 0},
                 {1.0f, 255},
                 {7.5f, 255},
                 {std::numeric_limits<float>::infinity(), 255},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(Stored(c.value), c.stored) << c.value;
}

}  // namespace
