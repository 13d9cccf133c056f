/*
 * Loads a saved PNG into a texture and measures how much of it has a given hue, by comparing
 * colour directions rather than brightness.
 */
#include "support/e2e_pictures.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/png.h"

namespace testing_support {

std::optional<engine::Texture> Picture(const TempDir& dir, const std::string& name) {
    std::ifstream in(dir.path() / name, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    // A file that cannot be opened also yields no bytes.
    if (bytes.empty()) return std::nullopt;
    return engine::DecodePng(bytes);
}

float ShareOfHue(const engine::Texture& t, engine::Vec4 colour, int step) {
    const engine::Vec3 want = glm::normalize(engine::Vec3(colour));
    int near = 0, all = 0;
    for (int y = 0; y < t.height(); y += step)
        for (int x = 0; x < t.width(); x += step) {
            const engine::Vec3 c(t.GetPixel(x, y));
            ++all;
            // Near-black pixels have no dependable hue and cannot match, yet still count in the
            // total; 0.995 allows about 5.7 degrees between directions.
            if (glm::length(c) > 0.15f && glm::dot(glm::normalize(c), want) > 0.995f) ++near;
        }
    return static_cast<float>(near) / static_cast<float>(all);
}

}  // namespace testing_support
