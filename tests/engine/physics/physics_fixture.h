// A fresh engine with the physics system for each test, builders for collider objects, and a
// behaviour that counts the physics callbacks its object hears.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"

namespace physics_test {

using engine::Vec3;

// Fifty ticks of this length make one simulated second, so Step(50) lets a test compare speeds
// with plain per-second figures.
inline constexpr float kStep = 0.02f;

class PhysicsTest : public ::testing::Test {
  protected:
    // The engine is running before a derived fixture's constructor starts, which lets
    // PhysicsCollisionTest build its ground there.
    PhysicsTest() : engine_(std::in_place) {
        engine_->AddSystem(std::make_unique<engine::PhysicsSystem>());
    }
    // GoogleTest calls this before the fixture's destructor. Step() dereferences engine_, so it
    // must not run afterwards.
    void TearDown() override { engine_.reset(); }

    // Runs separate ticks of dt rather than one long tick, so Step(50) is fifty updates of 0.02 s.
    // A count of zero does nothing.
    void Step(int ticks = 1, float dt = kStep) {
        for (int i = 0; i < ticks; ++i) engine_->Tick(dt);
    }

  private:
    std::optional<engine::Engine> engine_;
};

// The size is the full edge length: a default box centred at z = 5 has its near face at 4.5.
inline engine::GameObject* MakeBox(const std::string& name, Vec3 position, Vec3 size = Vec3(1.0f),
                                   bool trigger = false) {
    auto* object = engine::GameObject::Create(name);
    object->transform().setPosition(position);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->setSize(size);
    box->setIsTrigger(trigger);
    return object;
}

// The default radius equals half the default box's edge, so both shapes reach 0.5 from their
// centre.
inline engine::GameObject* MakeSphere(const std::string& name, Vec3 position, float radius = 0.5f,
                                      bool trigger = false) {
    auto* object = engine::GameObject::Create(name);
    object->transform().setPosition(position);
    auto* sphere = object->AddComponent<engine::SphereCollider>();
    sphere->setRadius(radius);
    sphere->setIsTrigger(trigger);
    return object;
}

// Counts what its object hears; the hooks run inside the callbacks.
class ContactLog : public engine::Behaviour {
  public:
    // Stays are only counted; enters, exits and collisions also add a line to others.
    int enters = 0, stays = 0, exits = 0, collisions = 0;
    std::vector<std::string> others;  // "<Call>:<other object's name>", in order
    engine::Collision lastCollision;
    // Optional: an empty hook is skipped. It runs after the count and the entry in others are
    // updated, so it sees the current event already logged.
    std::function<void(engine::Collider&)> onEnter;

    void OnTriggerEnter(engine::Collider& other) override {
        ++enters;
        others.push_back("Enter:" + other.gameObject().name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(engine::Collider&) override { ++stays; }
    void OnTriggerExit(engine::Collider& other) override {
        ++exits;
        others.push_back("Exit:" + other.gameObject().name);
    }
    void OnCollisionEnter(engine::Collision& collision) override {
        ++collisions;
        lastCollision = collision;
        others.push_back("Collision:" + collision.gameObject->name);
    }
};

// Attach the log before the steps whose callbacks matter, as its counts start at zero here.
inline ContactLog* Listen(engine::GameObject* object) {
    return object->AddComponent<ContactLog>();
}

}  // namespace physics_test
