// The pearl counter, a volume on the thread that strung pearls slide through. Once four pearls
// are on the thread no more can be taken, and a second later the pearl step's next button shows.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"

class StopInsatanciatingPearls : public engine::Behaviour {
  public:
    static inline engine::Ref<StopInsatanciatingPearls> get;
    static constexpr std::int32_t kPearls = 4;
    static constexpr float kButtonDelay = 1.0f;

    bool stopInstantiate = false;
    std::int32_t beadsCounter = 0;  // bodies that have left the volume
    float deltaTime = 0.0f;
    bool once = false;
    engine::Ref<engine::GameObject> G4GotoStep2Button;
    // The pearl thread, whose strung pearls are counted: passages alone count a removed pearl.
    engine::Ref<engine::GameObject> thread;

    void Awake() override { get = this; }
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    engine::WireList ExpectedWires() const override;

    // Pearls on the thread now: children tagged "Beads" that have reached it.
    std::int32_t StrungPearls() const;
    // Four pearls have passed and are still on the thread; from then on the string stays closed.
    bool Complete() const { return complete_; }

  private:
    bool complete_ = false;
};
