// Builders for the small scenes the beads mode's tests set up.
#pragma once
#include <memory>
#include <string>

#include "content/primitive_meshes.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/physics.h"
#include "engine/prefab.h"
#include "modes/beads/instantiated_prop_property.h"
#include "modes/thread/thread_scene.h"

namespace beads_test {

using thread_test::Box;
using thread_test::Hidden;
using thread_test::MainCamera;

// A small cube with its own material, drawn like the scene's meshes.
inline engine::MeshRenderer* Drawn(engine::GameObject* o, const std::string& material = "m") {
    o->AddComponent<engine::MeshFilter>()->sharedMesh = content::MakeBox();
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->setSharedMaterial(std::make_shared<engine::Material>(material));
    return r;
}

// A bead as the templates make it: a solid box tagged "Beads" with a body, no gravity until it
// goes on the thread, and its property.
inline engine::GameObject* MakeBead(engine::Vec3 at = engine::Vec3(0.0f)) {
    engine::GameObject* bead = Box("Beads", at, engine::Vec3(0.2f), false);
    bead->AddComponent<engine::Rigidbody>()->setUseGravity(false);
    bead->AddComponent<InstantiatedPropProperty>();
    Drawn(bead, "bead");
    return bead;
}

inline engine::Prefab BeadTemplate() {
    engine::Prefab prefab;
    prefab.name = "Bead";
    prefab.build = [] { return MakeBead(); };
    prefab.scale = engine::Vec3(0.5f);
    return prefab;
}

inline engine::Vec4 ColourOf(const engine::Ref<engine::GameObject>& o) {
    return o->GetComponent<engine::MeshRenderer>()->material()->color();
}

}  // namespace beads_test
