// A Catmull-Rom curve through its control points. The centripetal kind (alpha 0.5, the default)
// neither loops nor cusps where points bunch up; alpha 0 is the uniform kind, 1 the chordal.
// The parameter t runs from 0 at the first point to 1 at the last (back at the first when
// closed), each segment taking an equal share, and is clamped to that range.
#pragma once
#include <vector>

#include "engine/math.h"

namespace engine {

class Spline {
  public:
    std::vector<Vec3> points;
    bool closed = false;
    float alpha = 0.5f;

    Vec3 GetPoint(float t) const;
    // Unit direction of travel at t; zero where the curve has none (fewer than two points).
    Vec3 GetTangent(float t) const;
    // Arc length, summed over samplesPerSegment chords in each segment.
    float length(int samplesPerSegment = 32) const;
    int segmentCount() const;

  private:
    struct Segment {
        Vec3 p[4];   // the segment runs from p[1] to p[2]
        float k[4];  // knots
    };
    Segment SegmentAt(int index) const;
    // Position and derivative (per unit of knot) at t.
    void Evaluate(float t, Vec3& point, Vec3& derivative) const;
};

}  // namespace engine
