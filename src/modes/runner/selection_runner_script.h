// The runner's pearl style choice: a plain set, or through a rewarded video a fancy set. The
// screen starts the run, and the entry count picks which of the five decoration pairs shows.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"

class SelectionRunnerScript : public engine::Behaviour {
  public:
    static inline engine::Ref<SelectionRunnerScript> get;

    engine::Ref<engine::GameObject> selectionUI;
    engine::Ref<engine::GameObject> sliderGuide;
    engine::Ref<engine::GameObject> level4TypeA, level4TypeB;
    engine::Ref<engine::GameObject> level9TypeA, level9TypeB;
    engine::Ref<engine::GameObject> level14TypeA, level14TypeB;
    engine::Ref<engine::GameObject> level19TypeA, level19TypeB;
    engine::Ref<engine::GameObject> level24TypeA, level24TypeB;
    std::int32_t currentLevel = 0;
    std::int32_t currnetPearlIndex = 0;

    void Awake() override { get = this; }
    void Start() override;

    void Simple();
    void Cool();
    void AdCool();

  private:
    void StartRun(std::int32_t pearlType);
};
