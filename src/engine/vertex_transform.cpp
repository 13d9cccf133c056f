#include "engine/vertex_transform.h"

#include <cassert>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// The one-at-a-time forms are the reference: the four-wide paths below do the same operations in
// the same order, so both give the same bits.
Vec3 MovePoint(const Mat4& m, const Vec3& p) {
    return Vec3(m * Vec4(p, 1.0f));
}

Vec3 TurnNormal(const glm::mat3& nm, const Vec3& n) {
    const Vec3 t = nm * n;
    const float len = glm::length(t);
    return len > 0.0f ? t / len : t;
}

#if defined(__SSE2__)

struct Four {
    __m128 x, y, z;
};

// Four packed points (x0 y0 z0 x1 | y1 z1 x2 y2 | z2 x3 y3 z3) turned into one register per axis.
Four Load(const Vec3* v) {
    const float* f = &v->x;
    const __m128 a = _mm_loadu_ps(f), b = _mm_loadu_ps(f + 4), c = _mm_loadu_ps(f + 8);
    const __m128 x2y2x3y3 = _mm_shuffle_ps(b, c, _MM_SHUFFLE(2, 1, 3, 2));
    const __m128 y0z0y1z1 = _mm_shuffle_ps(a, b, _MM_SHUFFLE(1, 0, 2, 1));
    return {_mm_shuffle_ps(a, x2y2x3y3, _MM_SHUFFLE(2, 0, 3, 0)),
            _mm_shuffle_ps(y0z0y1z1, x2y2x3y3, _MM_SHUFFLE(3, 1, 2, 0)),
            _mm_shuffle_ps(y0z0y1z1, c, _MM_SHUFFLE(3, 0, 3, 1))};
}

void Store(const Four& p, Vec3* v) {
    float* f = &v->x;
    const __m128 x0y0x1y1 = _mm_unpacklo_ps(p.x, p.y);
    const __m128 x2y2x3y3 = _mm_unpackhi_ps(p.x, p.y);
    const __m128 z0z1x1y1 = _mm_shuffle_ps(p.z, x0y0x1y1, _MM_SHUFFLE(3, 2, 1, 0));
    const __m128 z2z3x3y3 = _mm_shuffle_ps(p.z, x2y2x3y3, _MM_SHUFFLE(3, 2, 3, 2));
    _mm_storeu_ps(f, _mm_shuffle_ps(x0y0x1y1, z0z1x1y1, _MM_SHUFFLE(2, 0, 1, 0)));
    _mm_storeu_ps(f + 4, _mm_shuffle_ps(z0z1x1y1, x2y2x3y3, _MM_SHUFFLE(1, 0, 1, 3)));
    _mm_storeu_ps(f + 8, _mm_shuffle_ps(z2z3x3y3, z2z3x3y3, _MM_SHUFFLE(1, 3, 2, 0)));
}

__m128 Splat(float f) {
    return _mm_set1_ps(f);
}
__m128 Add(__m128 a, __m128 b) {
    return _mm_add_ps(a, b);
}
__m128 Mul(__m128 a, __m128 b) {
    return _mm_mul_ps(a, b);
}

// Row r of m times (x, y, z, 1), added as glm adds: (m0 x + m1 y) + (m2 z + m3).
__m128 PointRow(const Mat4& m, int r, const Four& p) {
    return Add(Add(Mul(Splat(m[0][r]), p.x), Mul(Splat(m[1][r]), p.y)),
               Add(Mul(Splat(m[2][r]), p.z), Splat(m[3][r])));
}

// Row r of nm times (x, y, z), added as glm adds: (m0 x + m1 y) + m2 z.
__m128 NormalRow(const glm::mat3& nm, int r, const Four& n) {
    return Add(Add(Mul(Splat(nm[0][r]), n.x), Mul(Splat(nm[1][r]), n.y)),
               Mul(Splat(nm[2][r]), n.z));
}

__m128 DivideWhere(__m128 keep, __m128 v, __m128 len) {
    return _mm_or_ps(_mm_and_ps(keep, _mm_div_ps(v, len)), _mm_andnot_ps(keep, v));
}

std::size_t MovePointsByFour(const Mat4& m, const Vec3* in, Vec3* out, std::size_t n) {
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const Four p = Load(in + i);
        Store({PointRow(m, 0, p), PointRow(m, 1, p), PointRow(m, 2, p)}, out + i);
    }
    return i;
}

std::size_t TurnNormalsByFour(const glm::mat3& nm, const Vec3* in, Vec3* out, std::size_t n) {
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const Four v = Load(in + i);
        const Four t{NormalRow(nm, 0, v), NormalRow(nm, 1, v), NormalRow(nm, 2, v)};
        const __m128 len = _mm_sqrt_ps(Add(Add(Mul(t.x, t.x), Mul(t.y, t.y)), Mul(t.z, t.z)));
        const __m128 keep = _mm_cmpgt_ps(len, _mm_setzero_ps());
        Store(
            {DivideWhere(keep, t.x, len), DivideWhere(keep, t.y, len), DivideWhere(keep, t.z, len)},
            out + i);
    }
    return i;
}

// Sixteen at a time, four to a register; wrap-around addition is what the plain loop does too.
std::size_t OffsetByFour(const std::uint32_t* in, std::uint32_t offset, std::uint32_t* out,
                         std::size_t n) {
    const __m128i add = _mm_set1_epi32(static_cast<int>(offset));
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16)
        for (std::size_t k = 0; k < 16; k += 4) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + k));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + k), _mm_add_epi32(v, add));
        }
    return i;
}

#else

std::size_t MovePointsByFour(const Mat4&, const Vec3*, Vec3*, std::size_t) {
    return 0;
}
std::size_t OffsetByFour(const std::uint32_t*, std::uint32_t, std::uint32_t*, std::size_t) {
    return 0;
}
std::size_t TurnNormalsByFour(const glm::mat3&, const Vec3*, Vec3*, std::size_t) {
    return 0;
}

#endif

}  // namespace

void TransformPoints(const Mat4& m, std::span<const Vec3> points, std::span<Vec3> out) {
    assert(out.size() == points.size());
    const std::size_t n = points.size();
    for (std::size_t i = MovePointsByFour(m, points.data(), out.data(), n); i < n; ++i)
        out[i] = MovePoint(m, points[i]);
}

void TransformNormals(const Mat4& m, std::span<const Vec3> normals, std::span<Vec3> out) {
    assert(out.size() == normals.size());
    const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
    const std::size_t n = normals.size();
    for (std::size_t i = TurnNormalsByFour(nm, normals.data(), out.data(), n); i < n; ++i)
        out[i] = TurnNormal(nm, normals[i]);
}

void OffsetIndices(std::span<const std::uint32_t> indices, std::uint32_t offset,
                   std::span<std::uint32_t> out) {
    assert(out.size() == indices.size());
    const std::size_t n = indices.size();
    for (std::size_t i = OffsetByFour(indices.data(), offset, out.data(), n); i < n; ++i)
        out[i] = indices[i] + offset;
}

}  // namespace engine
