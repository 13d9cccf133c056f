/*
 * Reacts to the balls a lace end runs into, sorting them by tag. A popped ball is hidden by
 * switching off its renderer, not removed, and for a final ball that switch doubles as the record
 * of having been popped. The first touch of a final ball sets changeThread on the shared
 * ThreadMovement2, which is how the weaving learns of it.
 */
#include "modes/scoobie/path_balls_trigger.h"

#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/wires.h"
#include "flow/haptic_feedback.h"
#include "modes/scoobie/thread_movement2.h"

void PathBallsTrigger::Awake() {
    vibrationStatus = feedback::ReadVibrations();
}

void PathBallsTrigger::Update() {
    vibrationStatus = feedback::ReadVibrations();
}

void PathBallsTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& ball = other.gameObject();
    if (ball.CompareTag("PathBalls")) PopBall(ball);
    if (ball.CompareTag("PathBallFinal")) PopFinalBall(ball);
}

void PathBallsTrigger::PopBall(engine::GameObject& ball) {
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::LightImpact);
    if (ballPop) ballPop->Play();
    mesh = ball.GetComponent<engine::MeshRenderer>();
    if (mesh && mesh->enabled()) mesh->setEnabled(false);
}

// A final ball already popped is passed over, so a lace advances only once.
void PathBallsTrigger::PopFinalBall(engine::GameObject& ball) {
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::HeavyImpact);
    if (ballPop) ballPop->Play();
    auto* renderer = ball.GetComponent<engine::MeshRenderer>();
    // The haptic and the sound have already played by now, so this guards only changeThread. A
    // final ball without a renderer never sets it.
    if (!renderer || !renderer->enabled()) return;
    renderer->setEnabled(false);
    if (ThreadMovement2::get) ThreadMovement2::get->changeThread = true;
}

engine::WireList PathBallsTrigger::ExpectedWires() const {
    return {LOOMIQUE_WIRE(ballPop)};
}
