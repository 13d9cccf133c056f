// Counts the crossings of the outer threads by the two boxes the moving body passes, and shows
// the twisting step's next button after four crossings one way, or four seconds.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/pointer_event_data.h"

class TwistCounter : public engine::Behaviour, public engine::PointerHandler {
  public:
    static constexpr std::int32_t kCrossingsNeeded = 4;
    static constexpr float kSeconds = 4.0f;

    bool hasHit1stBox = false, hasHit2ndBox = false;
    std::int32_t counter = 0;
    engine::Ref<engine::GameObject> nextButtonG1TwistingToBending;
    float deltaTime = 0.0f;
    bool startTimer = false, once = false, once2 = false;

    void Update() override;
    void OnPointerDown(engine::PointerEventData&) override { startTimer = true; }
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    void CountDirection();
    void ShowNextButton();
};
