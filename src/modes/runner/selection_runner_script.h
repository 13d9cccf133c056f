// The runner's pearl style choice: a plain set or, through a rewarded video, a fancy set.
#pragma once
#include "engine/behaviour.h"
#include "engine/ref.h"

class SelectionRunnerScript : public engine::Behaviour {
  public:
    static inline engine::Ref<SelectionRunnerScript> instance;

    void Awake() override { instance = this; }
    void Cool() {}
};
