// Writes the typing mode's day caption and stops the scroll's opening animation where it ends.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/text.h"

class G4LevelManager : public engine::Behaviour {
  public:
    static constexpr float kScrollSeconds = 2.5f;

    engine::Ref<engine::GameObject> scrollUI;
    engine::Ref<engine::Text> levelText;
    std::int32_t currentLevel = 0;

    void Start() override;
    engine::WireList ExpectedWires() const override;

  private:
    void ShowDay();
    engine::Routine StopScrollAnimation();
};
