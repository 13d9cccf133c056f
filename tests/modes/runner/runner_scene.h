// Builders for the small scenes the runner's tests set up.
#pragma once
#include <string>

#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "modes/runner/runner_tags.h"

namespace runner_test {

inline engine::GameObject* Hidden(const std::string& name = "Part") {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->SetActive(false);
    return o;
}

// A kinematic box tagged as the collector, as the scene's collector is.
inline engine::GameObject* Collector(engine::Vec3 at) {
    engine::GameObject* o = engine::GameObject::Create("Collector");
    o->tag = runner_tags::kPearlCollector;
    o->transform().setPosition(at);
    o->AddComponent<engine::BoxCollider>()->setSize(engine::Vec3(1.0f));
    o->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
    return o;
}

inline engine::GameObject* Trigger(const std::string& name, engine::Vec3 at, engine::Vec3 size) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform().setPosition(at);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->setSize(size);
    box->setIsTrigger(true);
    return o;
}

}  // namespace runner_test
