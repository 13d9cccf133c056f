// Picks the scene layout of laces, paths and knots that the weaving uses, and hands its pieces to
// the weaving, the hook choice, the bend and the director.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/effects/particle_system.h"
#include "engine/ref.h"
#include "engine/transform.h"

// One layout of the weaving, all set in the scene.
struct Levels {
    engine::Ref<engine::GameObject> thread1ControlAttachment, thread2ControlAttachment,
        thread3ControlAttachment, thread4ControlAttachment;
    engine::Ref<engine::GameObject> copyThread1ControlAttachment, copyThread2ControlAttachment,
        copyThread3ControlAttachment, copyThread4ControlAttachment;
    engine::Ref<engine::GameObject> thread1Rope, thread2Rope, thread3Rope, thread4Rope;
    engine::Ref<engine::GameObject> threadPath1, threadPath2, threadPath3, threadPath4;
    engine::Ref<engine::GameObject> segment1, segment2, segment3;
    engine::Ref<engine::GameObject> threadMovementPlane1, threadMovementPlane2,
        threadMovementPlane3, threadMovementPlane4;
    engine::Ref<engine::Transform> scoobie, scoobieThread, scoobieMoveUpPos1, scoobieMoveUpPos2;
    engine::Ref<engine::GameObject> reachPoint1, reachPoint2, reachPoint3, reachPoint4;
    engine::Ref<engine::ParticleSystem> threadReachEndParticle1, threadReachEndParticle2,
        threadReachEndParticle3, threadReachEndParticle4;
    engine::Ref<engine::Transform> attachmentParent;
    engine::Ref<engine::ParticleSystem> puffParticle;
    // The object that holds the four laces' ropes.
    engine::Ref<engine::GameObject> thread;
};

class ScoobieLevelManager : public engine::Behaviour {
  public:
    static inline engine::Ref<ScoobieLevelManager> get;

    std::vector<Levels> level;
    std::int32_t currentLevel = 0;

    void Awake() override { get = this; }
    void Start() override { LevelSelector(); }

    void LevelSelector();

  private:
    // The stored layout index, or 0 with a warning when it names no layout.
    std::int32_t ReadLayoutIndex() const;
    static void HandToWeaving(const Levels& chosen);
    static void HandOutTheCord(const Levels& chosen);
};
