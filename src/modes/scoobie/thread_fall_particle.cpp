/*
 * Rereads the vibration setting on each tick, so a change during play reaches the next haptic.
 * Both effects share PlayWithHaptic, which asks for the haptic even without a particle system.
 */
#include "modes/scoobie/thread_fall_particle.h"

#include "flow/haptic_feedback.h"

void ThreadFallParticle::Awake() {
    vibrationStatus = feedback::ReadVibrations();
}

void ThreadFallParticle::Update() {
    vibrationStatus = feedback::ReadVibrations();
}

void ThreadFallParticle::PlayEffect1() {
    PlayWithHaptic(effect1);
}

void ThreadFallParticle::PlayEffect2() {
    PlayWithHaptic(effect2);
}

void ThreadFallParticle::PlayWithHaptic(const engine::Ref<engine::ParticleSystem>& effect) {
    if (effect) effect->Play();
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::Success);
}
