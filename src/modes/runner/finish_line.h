// The end of the runner's track: once the collector passes it the run stops, and a second later
// the result is decided.
#pragma once
#include "engine/behaviour.h"
#include "engine/ref.h"

class FinishLine : public engine::Behaviour {
  public:
    static inline engine::Ref<FinishLine> get;
    static constexpr float kCheckDelay = 1.0f;

    bool reachedEnd = false;

    void Awake() override { get = this; }
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    engine::Routine ReachEnd();
};
