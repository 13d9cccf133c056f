// The thread bracelet mode's director.
#pragma once
#include "engine/behaviour.h"
#include "engine/ref.h"

class Gameplay1Manager : public engine::Behaviour {
  public:
    static inline engine::Ref<Gameplay1Manager> get;

    void Awake() override { get = this; }
    // Ends the wool strip's opening scroll once play begins.
    engine::Routine StopScrollAnimation() { co_return; }
};
