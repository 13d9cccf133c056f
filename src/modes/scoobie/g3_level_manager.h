// Sets up the scoobie mode for the day: the day label, and whether the charm step is offered and
// with which tabs.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/text.h"

class G3LevelManager : public engine::Behaviour {
  public:
    static inline engine::Ref<G3LevelManager> get;
    static constexpr std::int32_t kLastDayWithoutCharms = 5;
    static constexpr std::int32_t kFirstDayWithTabs = 11;

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> topUIWithoutCharms, topUIWithCharms;
    engine::Ref<engine::GameObject> stcikerToggle, charmToggle;
    bool bypassCharm_Sticker = false;
    std::int32_t currentLevel = 0;

    void Awake() override { get = this; }
    void Start() override { LevelSelector(); }

    void LevelSelector();
    engine::WireList ExpectedWires() const override;
};
