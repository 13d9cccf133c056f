// The runner's pearl meter: eases toward the share of 39 pearls collected, chimes as it passes
// three marks, and carries its handle on the fill's edge.
#pragma once
#include <cstdint>

#include "engine/audio_source.h"
#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

class ProgressBar : public engine::Behaviour {
  public:
    static constexpr float kFullAt = 39.0f;  // pearls that fill the meter
    static constexpr float kEasePerSecond = 5.0f;
    static constexpr float kChime1 = 0.64f, kChime2 = 0.79f, kChime3 = 0.92f;

    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Image> handle;
    engine::Ref<engine::RectTransform> edgeRect;
    float fillAmount = 0.0f;
    std::int32_t pearlCollected = 0;
    engine::Ref<engine::AudioSource> tingSound;
    bool once1 = false, once2 = false, once3 = false;

    void Start() override;
    void Update() override;

  private:
    void Chime(float mark, bool& once);
    void ShowFill();
};
