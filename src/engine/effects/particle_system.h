// A small CPU particle emitter: particles leave the emitter in a cone around its up axis at a
// rate per second plus a burst at the start of each cycle, fall by a share of gravity, and fade
// out over their lifetime. Stop ends the emission and lets the live particles fade; Clear
// removes them. It simulates in Update with scaled time; a ParticleQuadSource draws it.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/material.h"
#include "engine/math.h"
#include "engine/texture.h"
#include "platform/std_random.h"

namespace engine {

struct Particle {
    Vec3 position{0.0f};  // world, or the emitter's local space without world simulation
    Vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
};

class ParticleSystem : public Behaviour {
  public:
    float duration = 5.0f;  // seconds per cycle
    bool loop = true;
    bool playOnAwake = true;  // plays whenever the object is enabled
    Vec4 startColor{1.0f};
    float startSize = 1.0f;        // world units across
    float startSpeed = 5.0f;       // units per second
    float startLifetime = 5.0f;    // seconds
    float emissionRate = 10.0f;    // particles per second
    int burstCount = 0;            // particles at the start of each cycle
    float gravityModifier = 0.0f;  // share of 9.81 downwards
    // Live particles stay where they were emitted in the world when the emitter moves.
    bool worldSpaceSimulation = false;
    float coneAngle = 25.0f;   // degrees from the up axis
    float shapeRadius = 0.0f;  // emitted from a disc this wide around the emitter
    int maxParticles = 1000;
    bool fadeOverLifetime = true;  // alpha falls from the start colour's to 0
    TexturePtr texture;            // null: a soft round dot
    MaterialPtr material;          // null: the sprite shader

    void Play();
    void Stop();
    void Clear();
    // Emits count particles now, playing or not.
    void Emit(int count);
    void SetRandomSeed(std::uint64_t seed) { random_.Seed(seed); }

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool IsAlive() const { return !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    Vec3 WorldPosition(const Particle& p) const;
    Vec4 ColorOf(const Particle& p) const;

    ParticleSystem();
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void AgeParticles(float dt);
    void EmitOverTime(float dt);
    void AdvanceCycle(float dt);
    Particle NewParticle();
    Vec3 ConeDirection();

    std::vector<Particle> particles_;
    platform::StdRandom random_;
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;  // fractional particles owed by the rate
    bool burstDue_ = false;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
