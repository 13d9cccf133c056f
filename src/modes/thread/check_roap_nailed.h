// A trigger volume over the nail board: once both threads of the level sit in it, tied, for more
// than a second in all, the step's next button replaces the wool strip.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"

class CheckRoapNailed : public engine::Behaviour {
  public:
    static inline engine::Ref<CheckRoapNailed> get;
    static constexpr float kSettleSeconds = 1.0f;

    bool rope1 = false, rope2 = false, rope3 = false;
    engine::Ref<engine::GameObject> nextG1S1toS2;
    engine::Ref<engine::GameObject> bottomUIG1S1;
    float delay = 0.0f;
    std::int32_t counter = 0;
    bool is2KnotThread = false, is3KnotThread = false;
    bool isnotDragging = false;

    void Awake() override { get = this; }
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override { Mark(other, true); }
    void OnTriggerStay(engine::Collider& other) override { Mark(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Mark(other, false); }

  private:
    void Mark(engine::Collider& other, bool inside);
};
