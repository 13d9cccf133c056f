// Builders for the small scenes the scoobie mode's tests set up.
#pragma once
#include <string>

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/mesh_renderer.h"
#include "modes/thread/thread_scene.h"

namespace scoobie_test {

using thread_test::Box;
using thread_test::Hidden;
using thread_test::MainCamera;
using thread_test::WithRenderer;

// Adds an animator to a test object, switched off unless asked otherwise, and reads back animator,
// renderer and material state for the assertions. The readers dereference the component directly,
// so the object must carry it.
inline engine::Animator* WithAnimator(engine::GameObject* o, bool enabled = false) {
    auto* animator = o->AddComponent<engine::Animator>();
    animator->setEnabled(enabled);
    return animator;
}

inline bool AnimatorOn(const engine::Ref<engine::GameObject>& o) {
    return o->GetComponent<engine::Animator>()->enabled();
}

inline bool RendererOn(const engine::Ref<engine::GameObject>& o) {
    return o->GetComponent<engine::MeshRenderer>()->enabled();
}

// The index picks a material slot and must be below the renderer's material count; two-coloured
// cords and segments use 0 and 1.
inline engine::Vec4 ColourOf(const engine::Ref<engine::GameObject>& o, int material = 0) {
    return o->GetComponent<engine::MeshRenderer>()
        ->materials()[static_cast<std::size_t>(material)]
        ->color();
}

}  // namespace scoobie_test
