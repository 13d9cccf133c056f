/*
 * Sets the braid animation's speed from the pointer and plays effects and haptics while the finger
 * is down. Update does this until AnimationEnd receives "End", which sets stopParticles and shows
 * the bottom knot.
 */
#include "modes/thread/braiding.h"

#include "engine/input.h"
#include "flow/haptic_feedback.h"
#include "modes/thread/thread_objects.h"
#include "platform/services.h"

void Braiding::Start() {
    SetSpeed(0.0f);
}

void Braiding::SetSpeed(float speed) {
    if (anim) anim->SetFloat("Speed", speed);
}

void Braiding::Update() {
    vibrationStatus = feedback::ReadVibrations();
    if (engine::Input::GetMouseButtonDown(0)) mouseDown = true;
    if (engine::Input::GetMouseButtonUp(0)) mouseDown = false;
    if (stopParticles) return;
    if (mouseDown) {
        BraidWhileHeld();
        return;
    }
    SetSpeed(0.0f);
    thread_mode::Deactivate(effect1);
    thread_mode::Deactivate(effect2);
}

void Braiding::BraidWhileHeld() {
    // Only an inactive effect is started, so a running one is not restarted each frame.
    for (const auto* e : {&effect1, &effect2})
        if (*e && !(*e)->gameObject().activeSelf()) thread_mode::Play(*e);
    const engine::Vec3 pointer = engine::Input::mousePosition();
    // Only sideways movement counts; a purely vertical swipe plays at the slow speed.
    const bool moved = pointer.x != lastMouseCoordinate.x;
    SetSpeed(moved ? 1.5f : 0.3f);
    const float intensity = moved ? 0.6f : 0.1f;
    // A vibrationStatus of 0 means that haptics are on.
    if (vibrationStatus == 0) platform::Services::Get().haptics->PlayTransient(intensity, 0.8f);
    lastMouseCoordinate = pointer;
}

void Braiding::AnimationEnd(std::string_view message) {
    if (message != "End") return;
    thread_mode::Deactivate(effect1);
    thread_mode::Deactivate(effect2);
    if (bottomKnotEffect) bottomKnotEffect->Play();
    stopParticles = true;
    thread_mode::Show(bottomKnot, true);
}

void Braiding::UIDisappear(std::string_view message) {
    // The text is compared letter by letter, so the sender must use this exact spelling.
    if (message == "Disappera") thread_mode::Show(UIGuide, false);
}
