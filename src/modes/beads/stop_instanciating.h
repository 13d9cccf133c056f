// The volume at the top of the thread's usable length. Beads resting in it mean the thread is full
// to the top: no more beads are taken, and once enough have gone down the thread and they have
// rested long enough, the beads step's next button shows. Also merges the beads into the thread.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"

class StopInstanciating : public engine::Behaviour {
  public:
    static inline engine::Ref<StopInstanciating> get;
    static constexpr float kRestSeconds = 1.5f;
    static constexpr std::int32_t kPassagesForFull = 12;
    static constexpr std::int32_t kPassagesForRemovalHint = 5;

    bool stopInstantiate = false;
    std::int32_t beadsCounter = 0;
    float deltaTime = 0.0f;
    bool once = false;
    engine::Ref<engine::GameObject> thread;
    engine::Ref<engine::GameObject> G2GotoStep2Button;
    engine::Ref<engine::GameObject> removeBeadsInstruction;

    void Awake() override { get = this; }
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Merges the thread and its beads into one mesh and drops the bead objects.
    void CombineBeadsThread();

  private:
    void EnableThreadCollider();
};
