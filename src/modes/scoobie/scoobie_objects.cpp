/*
 * Changes the looks of scene objects through their mesh renderers. Each helper skips a missing
 * object or renderer, so callers can pass unset references. PutOutOfPlay and PutInPlay differ only
 * in the flag they give SetLook.
 */
#include "modes/scoobie/scoobie_objects.h"

#include <cstddef>

#include "engine/transform.h"

namespace scoobie_mode {

// A null result covers a missing object, a missing renderer and an index outside the materials, so
// callers need one test.
engine::MaterialPtr MaterialOf(const engine::Ref<engine::GameObject>& object, int index) {
    if (!object) return nullptr;
    auto* renderer = object->GetComponent<engine::MeshRenderer>();
    if (!renderer || index < 0) return nullptr;
    const auto& materials = renderer->materials();
    const auto i = static_cast<std::size_t>(index);
    return i < materials.size() ? materials[i] : nullptr;
}

namespace {
void SetLook(const engine::Ref<engine::GameObject>& rope, const engine::MaterialPtr& look,
             bool shown) {
    if (!rope) return;
    auto* renderer = rope->GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    // Without a look the rope keeps its material, but is still shown or hidden.
    if (look) renderer->setSharedMaterial(look);
    renderer->setEnabled(shown);
}
}  // namespace

void PutOutOfPlay(const engine::Ref<engine::GameObject>& rope, const engine::MaterialPtr& look) {
    SetLook(rope, look, false);
}

void PutInPlay(const engine::Ref<engine::GameObject>& rope, const engine::MaterialPtr& look) {
    SetLook(rope, look, true);
}

void LightBalls(const engine::Ref<engine::GameObject>& path) {
    if (!path) return;
    for (engine::Transform* ball : path->transform().children())
        if (auto* renderer = ball->gameObject().GetComponent<engine::MeshRenderer>())
            renderer->setEnabled(true);
}

void PaintTwoColours(const engine::Ref<engine::GameObject>& object, engine::Vec4 first,
                     engine::Vec4 second) {
    if (auto m = MaterialOf(object, 0)) m->setColor(first);
    // An object with a single material takes just the first colour.
    if (auto m = MaterialOf(object, 1)) m->setColor(second);
}

}  // namespace scoobie_mode
