// The showcase's share panel: the share buttons of the levels already played.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/ref.h"

class ShareButtonActivator : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> shareButton;  // entry i: level i; 0 unused
    engine::Ref<engine::GameObject> tapHand;
    engine::Ref<engine::GameObject> particleHighlight;
    engine::Ref<engine::GameObject> shareButtonsPanal;
    std::int32_t currentLevel = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
