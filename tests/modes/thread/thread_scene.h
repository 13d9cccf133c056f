// Builders for the small scenes the thread mode's tests set up.
#pragma once
#include <string>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/box_collider.h"

namespace thread_test {

// Creates an object that is already inactive, for parts a test expects to be switched on later.
inline engine::GameObject* Hidden(const std::string& name = "Part") {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->SetActive(false);
    return o;
}

// A main camera at z = -10 looking along +z.
inline engine::Camera* MainCamera() {
    engine::GameObject* o = engine::GameObject::Create("Main Camera");
    o->tag = "MainCamera";
    // A starting place that callers may change; the holder drag test moves the camera further
    // back.
    o->transform().setPosition({0.0f, 0.0f, -10.0f});
    return o->AddComponent<engine::Camera>();
}

// The tag doubles as the object's name. The size goes to the collider and leaves the transform's
// scale alone. Pass trigger = false for a solid box.
inline engine::GameObject* Box(const std::string& tag, engine::Vec3 at, engine::Vec3 size,
                               bool trigger = true) {
    engine::GameObject* o = engine::GameObject::Create(tag);
    o->tag = tag;
    o->transform().setPosition(at);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->setSize(size);
    box->setIsTrigger(trigger);
    return o;
}

// Gives the object new materials named m0, m1 and so on, shared with no other call, so colouring
// one object leaves the others alone.
inline engine::MeshRenderer* WithRenderer(engine::GameObject* o, int materials = 1) {
    auto* r = o->AddComponent<engine::MeshRenderer>();
    std::vector<engine::MaterialPtr> list;
    for (int i = 0; i < materials; ++i)
        list.push_back(std::make_shared<engine::Material>("m" + std::to_string(i)));
    r->setMaterials(list);
    return r;
}

}  // namespace thread_test

namespace thread_test {
// Switches the drawing and leaves the object active. The object must already have a MeshRenderer.
inline void SetEnabled(const engine::Ref<engine::GameObject>& o, bool enabled) {
    o->GetComponent<engine::MeshRenderer>()->setEnabled(enabled);
}
}  // namespace thread_test
