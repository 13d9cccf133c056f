#include "content/procedural_textures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace content {
namespace {

using engine::Vec2;
using engine::Vec4;

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

int ClampSize(int size) {
    return std::clamp(size, 2, 1024);
}

// Fills a size x size picture; shade gets the pixel's column and row.
// Large pictures are painted in bands of rows on several threads: every pixel depends only on
// where it is, so the bands come out exactly as one pass would paint them.
void PaintRows(engine::Texture& texture, int size, const std::function<Vec4(int x, int y)>& shade) {
    auto band = [&](int from, int to) {
        for (int y = from; y < to; ++y)
            for (int x = 0; x < size; ++x) texture.SetPixel(x, y, shade(x, y));
    };
    // Below this many rows starting a thread and waiting for it costs more than its share of
    // the picture, many times more on a busy machine: small pictures are painted in one pass.
    constexpr int kRowsForBands = 256;
    constexpr int kRowsWorthAThread = 64;
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
    const int bands = size < kRowsForBands ? 1 : std::clamp(size / kRowsWorthAThread, 1, threads);
    std::vector<std::thread> helpers;
    const int rows = (size + bands - 1) / bands;
    for (int b = 1; b < bands; ++b) {
        const int from = b * rows, to = std::min(size, (b + 1) * rows);
        try {
            helpers.emplace_back(band, from, to);
        } catch (const std::system_error&) {
            band(from, to);  // no thread to be had: this band is painted here
        }
    }
    band(0, std::min(size, rows));
    for (std::thread& t : helpers) t.join();
}

engine::TexturePtr Paint(std::string name, int size, bool repeat,
                         const std::function<Vec4(int x, int y)>& shade) {
    size = ClampSize(size);
    // Every pixel is painted below, so the picture starts as plain zeros, not a painted fill.
    auto texture = std::make_shared<engine::Texture>();
    texture->Resize(size, size);
    texture->name = std::move(name);
    texture->repeat = repeat;
    texture->keepPixels = false;  // painted once and only drawn: the GPU copy is enough
    PaintRows(*texture, size, shade);
    return texture;
}

// Position of a pixel's centre measured from the picture's centre, in pixels.
Vec2 FromCentre(int x, int y, int size) {
    const float half = static_cast<float>(size) * 0.5f;
    return Vec2(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half);
}

// Hermite step from edge0 to edge1 (edge0 may be the larger).
float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

Vec4 WithCoverage(Vec4 color, float coverage) {
    return Vec4(engine::Vec3(color), color.a * std::clamp(coverage, 0.0f, 1.0f));
}

float LatticeValue(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                      static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

// Smoothly blended lattice values; the lattice wraps every period cells, so it tiles over 0..1.
float ValueNoise(Vec2 uv, int period, std::uint32_t seed) {
    const Vec2 p = uv * static_cast<float>(period);
    const int x0 = static_cast<int>(std::floor(p.x)), y0 = static_cast<int>(std::floor(p.y));
    const float fx = SmoothStep(0.0f, 1.0f, p.x - x0), fy = SmoothStep(0.0f, 1.0f, p.y - y0);
    auto at = [&](int x, int y) {
        return LatticeValue(((x % period) + period) % period, ((y % period) + period) % period,
                            seed);
    };
    const float bottom = std::lerp(at(x0, y0), at(x0 + 1, y0), fx);
    const float top = std::lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
    return std::lerp(bottom, top, fy);
}

// Four octaves, each twice as fine and half as strong; 0 to 1.
float FractalNoise(Vec2 uv, int period, std::uint32_t seed) {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int octave = 0; octave < 4; ++octave) {
        sum += weight * ValueNoise(uv, period << octave, seed + static_cast<std::uint32_t>(octave));
        total += weight;
        weight *= 0.5f;
    }
    return sum / total;
}

Vec2 PixelUv(int x, int y, int size) {
    return (Vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f) / static_cast<float>(size);
}

// Signed distance from a pixel centre to a rounded square filling the picture (negative inside).
float RoundedSquareDistance(Vec2 p, float half, float radius) {
    const Vec2 q = glm::abs(p) - Vec2(half - radius);
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

}  // namespace

engine::TexturePtr MakeSolid(Vec4 color, int size) {
    return Paint("Solid", size, true, [&](int, int) { return color; });
}

engine::TexturePtr MakeGradient(Vec4 top, Vec4 bottom, int size) {
    const int n = ClampSize(size);
    return Paint("Gradient", n, false, [&](int, int y) {
        return glm::mix(bottom, top, static_cast<float>(y) / static_cast<float>(n - 1));
    });
}

engine::TexturePtr MakeStripes(Vec4 a, Vec4 b, int stripes, bool diagonal, int size) {
    const int n = ClampSize(size);
    stripes = std::clamp(stripes, 1, n);
    return Paint("Stripes", n, true, [&](int x, int y) {
        const int along = diagonal ? x + y : x;
        return (along * stripes / n) % 2 == 0 ? a : b;
    });
}

engine::TexturePtr MakeChecker(Vec4 a, Vec4 b, int cells, int size) {
    const int n = ClampSize(size);
    cells = std::clamp(cells, 1, n);
    return Paint("Checker", n, true,
                 [&](int x, int y) { return (x * cells / n + y * cells / n) % 2 == 0 ? a : b; });
}

engine::TexturePtr MakeNoise(std::uint32_t seed, Vec4 dark, Vec4 light, int size) {
    const int n = ClampSize(size);
    return Paint("Noise", n, true, [&](int x, int y) {
        return glm::mix(dark, light, FractalNoise(PixelUv(x, y, n), 4, seed));
    });
}

engine::TexturePtr MakeWood(Vec4 light, Vec4 dark, std::uint32_t seed, int size) {
    const int n = ClampSize(size);
    return Paint("Wood", n, true, [&](int x, int y) {
        const Vec2 uv = PixelUv(x, y, n);
        // Bands across v, pushed up and down by broad noise so they waver along u.
        const float warp = FractalNoise(uv, 2, seed) * 2.5f;
        const float band = 0.5f + 0.5f * std::sin(kTau * (uv.y * 6.0f + warp));
        const float fibre = ValueNoise(Vec2(uv.x * 0.25f, uv.y * 8.0f), 16, seed + 99u);
        return glm::mix(light, dark, std::pow(band, 3.0f) * 0.8f + fibre * 0.2f);
    });
}

engine::TexturePtr MakeSoftDot(Vec4 color, int size) {
    const int n = ClampSize(size);
    return Paint("SoftDot", n, false, [&](int x, int y) {
        const float r = glm::length(FromCentre(x, y, n)) / (static_cast<float>(n) * 0.5f);
        return WithCoverage(color, SmoothStep(1.0f, 0.2f, r));
    });
}

engine::TexturePtr MakeRoundedRect(Vec4 fill, Vec4 border, int size, float cornerRadius,
                                   float borderWidth) {
    const int n = ClampSize(size);
    const float half = static_cast<float>(n) * 0.5f;
    const float radius = std::clamp(cornerRadius, 0.0f, half);
    const float width = std::clamp(borderWidth, 0.0f, half);
    return Paint("RoundedRect", n, false, [&](int x, int y) {
        const float d = RoundedSquareDistance(FromCentre(x, y, n), half, radius);
        // Half a pixel of blending on each edge keeps the outline smooth.
        const float inner = std::clamp(0.5f - (d + width), 0.0f, 1.0f);
        return WithCoverage(glm::mix(border, fill, inner), 0.5f - d);
    });
}

engine::TexturePtr MakeStarBurst(Vec4 color, int rays, int size) {
    const int n = ClampSize(size);
    rays = std::max(rays, 1);
    return Paint("StarBurst", n, false, [&](int x, int y) {
        const Vec2 p = FromCentre(x, y, n);
        const float r = glm::length(p) / (static_cast<float>(n) * 0.5f);
        const float ray =
            std::pow(0.5f + 0.5f * std::cos(static_cast<float>(rays) * std::atan2(p.y, p.x)), 6.0f);
        const float core = SmoothStep(0.35f, 0.0f, r);
        const float fade = std::pow(std::clamp(1.0f - r, 0.0f, 1.0f), 1.5f);
        return WithCoverage(color, std::max(core, ray * fade));
    });
}

}  // namespace content
