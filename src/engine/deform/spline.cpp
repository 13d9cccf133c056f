/*
 * Evaluates a Catmull-Rom curve through the points, its knots spaced by alpha. A parameter from 0
 * to 1 picks a segment, SegmentAt gathers that segment's four control points and knots, and
 * Evaluate blends them into a position and a derivative. Evaluate needs at least two points, so
 * its callers deal with shorter lists first.
 */
#include "engine/deform/spline.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The pyramid of linear blends that gives a Catmull-Rom point, carried with its derivative.
struct Blend {
    Vec3 value, slope;
};

// Blends from x at knot ka to y at knot kb; the slope follows the product rule, as the weights
// change with u too. For knots 0 and 2 and u 0.5 the weights are 0.75 and 0.25.
Blend Mix(const Blend& x, const Blend& y, float ka, float kb, float u) {
    const float span = kb - ka;
    const float wx = (kb - u) / span, wy = (u - ka) / span;
    return {x.value * wx + y.value * wy, (y.value - x.value) / span + x.slope * wx + y.slope * wy};
}

}  // namespace

int Spline::segmentCount() const {
    const int n = static_cast<int>(points.size());
    if (n < 2) return 0;
    // Closing adds the segment from the last point back to the first: 4 points make 4 segments
    // closed, 3 open.
    return closed ? n : n - 1;
}

Spline::Segment Spline::SegmentAt(int index) const {
    const int n = static_cast<int>(points.size());
    auto at = [&](int i) -> Vec3 {
        if (closed) return points[static_cast<std::size_t>(((i % n) + n) % n)];
        // Open ends mirror their neighbour, so the curve leaves the end point straight.
        if (i < 0) return 2.0f * points[0] - points[1];
        if (i >= n) return 2.0f * points[n - 1] - points[n - 2];
        return points[static_cast<std::size_t>(i)];
    };
    Segment s;
    for (int j = 0; j < 4; ++j) s.p[j] = at(index - 1 + j);
    s.k[0] = 0.0f;
    for (int j = 1; j < 4; ++j) {
        // Points 4 apart with alpha 0.5 put their knots 2 apart. Knots must differ, because Mix
        // divides by their distance.
        const float step = std::pow(glm::distance(s.p[j - 1], s.p[j]), alpha);
        s.k[j] = s.k[j - 1] + (step > 1e-6f ? step : 1.0f);  // repeated points keep a knot apart
    }
    return s;
}

void Spline::Evaluate(float t, Vec3& point, Vec3& derivative) const {
    const int segments = segmentCount();
    const float x = Clamp01(t) * static_cast<float>(segments);
    // At t = 1, x equals the segment count, so the index is held at the last segment and u reaches
    // its end knot. With 4 segments, t 0.6 gives x 2.4: segment 2, 0.4 of the way along.
    const int index = std::min(static_cast<int>(x), segments - 1);
    const Segment s = SegmentAt(index);
    const float u = s.k[1] + (x - static_cast<float>(index)) * (s.k[2] - s.k[1]);
    const Blend p0{s.p[0], Vec3(0.0f)}, p1{s.p[1], Vec3(0.0f)};
    const Blend p2{s.p[2], Vec3(0.0f)}, p3{s.p[3], Vec3(0.0f)};
    // Three blends become two, then one. u lies between the middle knots, so a1 and a3 extrapolate
    // past their own spans.
    const Blend a1 = Mix(p0, p1, s.k[0], s.k[1], u);
    const Blend a2 = Mix(p1, p2, s.k[1], s.k[2], u);
    const Blend a3 = Mix(p2, p3, s.k[2], s.k[3], u);
    const Blend b1 = Mix(a1, a2, s.k[0], s.k[2], u);
    const Blend b2 = Mix(a2, a3, s.k[1], s.k[3], u);
    const Blend c = Mix(b1, b2, s.k[1], s.k[2], u);
    point = c.value;
    derivative = c.slope;
}

Vec3 Spline::GetPoint(float t) const {
    if (points.empty()) return Vec3(0.0f);
    if (points.size() == 1) return points.front();
    Vec3 point, derivative;
    Evaluate(t, point, derivative);
    return point;
}

Vec3 Spline::GetTangent(float t) const {
    if (points.size() < 2) return Vec3(0.0f);
    Vec3 point, derivative;
    Evaluate(t, point, derivative);
    const float length = glm::length(derivative);
    // Where the derivative vanishes, as when all points coincide, there is no direction and the
    // result is zero.
    return length > 1e-8f ? derivative / length : Vec3(0.0f);
}

float Spline::length(int samplesPerSegment) const {
    const int segments = segmentCount();
    if (segments == 0) return 0.0f;
    const int samples = std::max(samplesPerSegment, 1) * segments;
    float total = 0.0f;
    Vec3 previous = GetPoint(0.0f);
    for (int i = 1; i <= samples; ++i) {
        const Vec3 next = GetPoint(static_cast<float>(i) / samples);
        // Adds up straight chords, so a curved spline reads slightly short; more samples bring it
        // closer.
        total += glm::distance(previous, next);
        previous = next;
    }
    return total;
}

}  // namespace engine
