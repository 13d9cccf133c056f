// The pop-it mode's toy choice: a plain toy or, through a rewarded video, the fancy one. Either
// choice starts the popping and dresses the show-off bracelet in the toy's colours.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/wires.h"

class FidgetSelectionScript : public engine::Behaviour {
  public:
    static inline engine::Ref<FidgetSelectionScript> get;
    // The ad service reaches the choice under this name.
    static inline engine::Ref<FidgetSelectionScript>& instance = get;

    engine::Ref<engine::GameObject> selectionUI;

    void Awake() override { get = this; }
    engine::WireList ExpectedWires() const override { return {LOOMIQUE_WIRE(selectionUI)}; }

    void Simple();
    void Cool();
    void AdCool();

  private:
    void Choose(std::int32_t fidgetType);
};
