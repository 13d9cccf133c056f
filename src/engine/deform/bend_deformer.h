// Bends the mesh of its object's MeshFilter along one local axis by an angle, curving towards a
// second axis. Only the region between the lower and upper bound (along the axis, in mesh units)
// curves; below it the mesh stays put, above it the rest follows rigidly. Changing the settings
// re-applies them to the original mesh at the frame's end; an angle of 0 gives it back as it was.
#pragma once
#include <limits>
#include <optional>

#include "engine/behaviour.h"
#include "engine/deform/deformed_mesh.h"

namespace engine {

class BendDeformer : public Behaviour {
  public:
    enum class Axis { X, Y, Z };

    Axis axis = Axis::Y;       // the length of the mesh runs along it
    Axis direction = Axis::Z;  // a positive angle curves the mesh towards +direction
    float angle = 0.0f;        // degrees of turn over the region
    // The region; the mesh's own extent where it reaches further.
    float lowerBound = -std::numeric_limits<float>::infinity();
    float upperBound = std::numeric_limits<float>::infinity();

    // Applies the settings now.
    void Apply();
    void OnEnable() override { Apply(); }
    void LateUpdate() override;

  private:
    struct Settings {
        Axis axis, direction;
        float angle, lowerBound, upperBound;
        bool operator==(const Settings&) const = default;
    };
    Settings Current() const { return {axis, direction, angle, lowerBound, upperBound}; }

    DeformedMesh mesh_;
    std::optional<Settings> applied_;
};

}  // namespace engine
