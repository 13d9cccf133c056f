// The launch object: one per launch, kept across scene loads. Stamps the launch time, works out
// the minutes away and plays the shop's 5.3 s opening sequence.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "platform/clock.h"

class GameStartOnce : public engine::Behaviour {
  public:
    static inline engine::Ref<GameStartOnce> Instance;

    engine::Ref<engine::GameObject> offlineIncomeScreen;
    engine::Ref<engine::GameObject> outerworld;
    engine::Ref<engine::GameObject> introShop;
    engine::Ref<engine::GameObject> mainCamera;
    bool gameStartChanges = false;
    engine::Ref<engine::GameObject> canvas;
    std::int32_t offlineIncome = 0;
    double minutes = 0.0;

    void Awake() override;
    void Start() override;

    // Minutes left over after whole hours are taken out of the span, from -59 to 59.
    static int MinutesPart(platform::TimePoint previous, platform::TimePoint now);
    // rate x minutes, kept inside the 32-bit range the store holds.
    static std::int32_t OfflineIncomeFor(std::int32_t rate, double minutes);

  private:
    engine::Routine OpeningSequence();
    void StampFirstLaunch();
    void MeasureMinutesAway();
    void SetCameraAnimator(bool enabled);
    void ShowOfflineIncome();
};
