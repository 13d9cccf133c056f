/*
 * Takes a pearl from the track to the last of its waypoints. OnTriggerEnter lets the collector's
 * first touch through to PickUp, which counts the pearl and raises startMovement. While that flag
 * is up, Update moves the pearl one step per frame through Fly, until Land hands it over to
 * physics or a missing waypoint ends the flight.
 */
#include "modes/runner/pearl_move_up.h"

#include "engine/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/time.h"
#include "flow/haptic_feedback.h"
#include "modes/runner/mini_game_ui_manager.h"
#include "modes/runner/runner_tags.h"
#include "platform/services.h"

void PearlMoveUp::OnTriggerEnter(engine::Collider& other) {
    // Landed pearls lie in the jar beside the collector and touch it again and again.
    if (collected_ || !runner_tags::IsCollector(other)) return;
    PickUp();
}

void PearlMoveUp::PickUp() {
    collected_ = true;
    startMovement = true;
    i = 0;
    // Hanging under the last waypoint from the start, with its world place kept, the pearl shares
    // that object's motion during the flight.
    if (!waypoints.empty() && waypoints.back()) transform().SetParent(waypoints.back().get(), true);
    if (MiniGameUIManager::get) MiniGameUIManager::get->IncreasePearlCount();
    PlayEffects();
}

void PearlMoveUp::PlayEffects() {
    if (particle)
        if (engine::GameObject* burst =
                engine::Instantiate(particle, transform().position(), particle.rotation))
            burst->SetActive(true);
    if (whoosh) whoosh->Play();
    vibrationStatus = feedback::ReadVibrations();
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::MediumImpact);
    // The order of byDraw decides the effect, not the order of declaration: a draw of 1 plays
    // particleStar, though particleSmile is declared second. The table needs kEffects entries.
    random = platform::Services::Get().random->Range(0, kEffects);
    const engine::Ref<engine::ParticleSystem>* byDraw[kEffects] = {
        &particleCool, &particleStar, &particleSmile, &particleBless, &particleLoveEye};
    if (const auto& effect = *byDraw[random]) effect->Play();
}

void PearlMoveUp::Update() {
    if (!startMovement) return;
    vibrationStatus = feedback::ReadVibrations();
    Fly();
}

void PearlMoveUp::Fly() {
    const auto count = static_cast<std::int32_t>(waypoints.size());
    if (i < 0 || i >= count || !waypoints[static_cast<std::size_t>(i)]) {
        startMovement = false;  // a path cut short: the pearl stays where it is
        return;
    }
    destination = waypoints[static_cast<std::size_t>(i)];
    const engine::Vec3 target = destination->position();
    distance = glm::distance(transform().position(), target);
    // Measured before this frame's step, so a waypoint counts as reached on the frame after the
    // pearl comes within 0.1 of it.
    const bool arrived = distance < kArrivedWithin;
    if (arrived && i != count) {
        ++i;
        // The pearl shrinks from the second waypoint on: reaching waypoint 0 makes i 1 and keeps
        // the size, reaching waypoint 1 makes i 2 and sets the scale to 0.08.
        if (i >= 2) transform().setLocalScale(engine::Vec3(kShrunkScale));
    }
    transform().setPosition(
        engine::MoveTowards(transform().position(), target, engine::Time::deltaTime() * speed));
    if (arrived && destination.get() == waypoints.back().get()) Land(*destination);
}

void PearlMoveUp::Land(engine::Transform& jar) {
    // As a solid collider the pearl can rest against others instead of passing through them.
    if (auto* sphere = gameObject().GetComponent<engine::SphereCollider>())
        sphere->setIsTrigger(false);
    auto* body = gameObject().GetComponent<engine::Rigidbody>();
    if (body) {
        body->setUseGravity(true);
        body->setIsKinematic(false);
    }
    transform().SetParent(&jar, true);
    deltaTime += engine::Time::deltaTime();
    if (deltaTime > kGravityFor && body) body->setUseGravity(false);
    startMovement = false;
}
