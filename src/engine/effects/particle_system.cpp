/*
 * Simulates one emitter on the CPU, one step per Update. Each step ages and moves the live
 * particles, then, while emitting, releases a due burst, emits the share owed by the rate and
 * advances the cycle clock. EmitOverTime reads that clock as it stood at the start of the tick, so
 * it has to run before AdvanceCycle. Particles are kept in world or emitter space as
 * worldSpaceSimulation says, and NewParticle, AgeParticles and WorldPosition must agree on it.
 */
#include "engine/effects/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// Rate times frame time lands a hair under whole numbers in float; this much counts as whole.
constexpr float kEmitSlack = 1e-4f;
// Ages summed from float frame times fall a hair short of round lifetimes.
constexpr float kAgeSlack = 1e-5f;

}  // namespace

// Seeded from the object's slot, so a run is repeatable yet emitters differ.
ParticleSystem::ParticleSystem() : random_(0x9E3779B97F4A7C15ull ^ SlotIndex()) {}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    // A call while emitting changes nothing; after Stop it restarts the cycle, burst included, and
    // leaves live particles alone.
    if (emitting_) return;
    playing_ = emitting_ = burstDue_ = true;
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
}

void ParticleSystem::Stop() {
    playing_ = emitting_ = burstDue_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // Particles over the cap are dropped, not owed for later.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i)
        particles_.push_back(NewParticle());
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    // Ageing comes first, so particles emitted by this Update stay at age 0 where they left the
    // emitter.
    AgeParticles(dt);
    if (emitting_) {
        if (burstDue_) Emit(burstCount);
        burstDue_ = false;
        EmitOverTime(dt);
        AdvanceCycle(dt);
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::AgeParticles(float dt) {
    Vec3 fall = Vec3(0.0f, -kGravity * gravityModifier, 0.0f);
    // Local particles are later turned by the emitter's rotation, so undoing it here keeps the
    // fall pointing down in the world.
    if (!worldSpaceSimulation) fall = glm::inverse(transform().rotation()) * fall;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += fall * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age + kAgeSlack >= p.lifetime; });
}

void ParticleSystem::EmitOverTime(float dt) {
    // A last cycle that ends inside this tick emits only for its remaining part.
    const float emittingFor = loop ? dt : std::clamp(duration - cycleTime_, 0.0f, dt);
    emitDebt_ += std::max(emissionRate, 0.0f) * emittingFor;
    // A debt of 2.7 emits 2 and carries 0.7. The slack can round a debt up, and the clamp below
    // then stops it going negative.
    const int due = static_cast<int>(emitDebt_ + kEmitSlack);
    emitDebt_ = std::max(0.0f, emitDebt_ - static_cast<float>(due));
    Emit(due);
}

void ParticleSystem::AdvanceCycle(float dt) {
    cycleTime_ += dt;
    if (cycleTime_ + kEmitSlack < duration) return;
    if (!loop) {
        emitting_ = false;
        return;
    }
    cycleTime_ = std::max(0.0f, cycleTime_ - std::max(duration, 1e-3f));
    burstDue_ = true;
}

Vec3 ParticleSystem::ConeDirection() {
    const float tilt = glm::radians(random_.Range(0.0f, std::clamp(coneAngle, 0.0f, 180.0f)));
    const float around = glm::radians(random_.Range(0.0f, 360.0f));
    return Vec3(std::sin(tilt) * std::cos(around), std::cos(tilt),
                std::sin(tilt) * std::sin(around));
}

Particle ParticleSystem::NewParticle() {
    const float around = glm::radians(random_.Range(0.0f, 360.0f));
    // A draw of 0.25 lands at half the radius, which encloses a quarter of the area.
    const float out = shapeRadius * std::sqrt(random_.Range(0.0f, 1.0f));  // even over the disc
    Particle p;
    p.position = Vec3(std::cos(around) * out, 0.0f, std::sin(around) * out);
    p.velocity = ConeDirection() * startSpeed;
    // A lifetime above zero keeps the division in ColorOf valid.
    p.lifetime = std::max(startLifetime, 1e-3f);
    p.size = startSize;
    if (worldSpaceSimulation) {
        p.position = transform().TransformPoint(p.position);
        p.velocity = transform().rotation() * p.velocity;
    }
    return p;
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return worldSpaceSimulation ? p.position : transform().TransformPoint(p.position);
}

Vec4 ParticleSystem::ColorOf(const Particle& p) const {
    Vec4 c = startColor;
    if (fadeOverLifetime) c.a *= std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f);
    return c;
}

}  // namespace engine
