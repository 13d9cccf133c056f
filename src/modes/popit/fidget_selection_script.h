// The pop-it mode's toy choice: a plain toy or, through a rewarded video, the fancy one.
#pragma once
#include "engine/behaviour.h"
#include "engine/ref.h"

class FidgetSelectionScript : public engine::Behaviour {
  public:
    static inline engine::Ref<FidgetSelectionScript> instance;

    void Awake() override { instance = this; }
    void Cool() {}
};
