// Sets up the beads mode for the day: paints the twelve scroll beads, writes the day caption,
// decides whether charms are hung, and stops the scroll's opening animation where it ends.
#pragma once
#include <array>
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/text.h"
#include "engine/wires.h"

class G2LevelManager : public engine::Behaviour {
  public:
    static inline engine::Ref<G2LevelManager> get;
    static constexpr float kScrollSeconds = 2.5f;
    static constexpr std::int32_t kLastDayWithoutCharms = 5;

    engine::Vec4 col1{1.0f}, col2{1.0f}, col3{1.0f}, col4{1.0f};
    engine::Ref<engine::GameObject> scrollUI;
    std::array<engine::Ref<engine::GameObject>, 12> scroll3dBeads;
    std::int32_t currentLevel = 0;
    bool bypassCharm = false;
    engine::Ref<engine::GameObject> topUIWithoutCharms, topUIWithCharms;
    engine::Ref<engine::Text> levelText;

    engine::WireList ExpectedWires() const override;
    void Awake() override { get = this; }
    void Start() override;

    void LevelSelector();

  private:
    void PaintScrollBeads();
    engine::Routine StopScrollAnimation();
};
