// Pulls the vertices of its object's MeshFilter mesh towards a world point: a vertex at the
// magnet moves `strength` of the way to it, the pull fading smoothly to nothing at `radius`.
// Re-applied to the original mesh at the frame's end whenever the magnet, the settings or the
// object move.
#pragma once
#include <optional>

#include "engine/behaviour.h"
#include "engine/deform/deformed_mesh.h"
#include "engine/math.h"

namespace engine {

class MagnetDeformer : public Behaviour {
  public:
    Ref<Transform> target;  // the magnet; `point` is used while it is empty
    Vec3 point{0.0f};       // world position of the magnet
    float strength = 0.5f;  // 0 to 1
    float radius = 1.0f;    // world units

    Vec3 magnetPosition() const;
    // Applies the settings now.
    void Apply();
    void OnEnable() override { Apply(); }
    void LateUpdate() override;

  private:
    struct Settings {
        Vec3 magnet;
        float strength, radius;
        Mat4 toWorld;
        bool operator==(const Settings&) const = default;
    };
    Settings Current() const;

    DeformedMesh mesh_;
    std::optional<Settings> applied_;
};

}  // namespace engine
