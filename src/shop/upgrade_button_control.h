// One piece of furniture's upgrade button: offers the next of three steps for cash or a video,
// depending on the cash and the day reached.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/text.h"

class UpgradeButtonControl : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> UpgradeWithAds;
    engine::Ref<engine::GameObject> UpgradeWithCash;
    engine::Ref<engine::GameObject> Upgrade1, Upgrade2, Upgrade3, Upgrade4;
    std::string upgradeName;                 // also the piece's key in the store
    std::vector<std::int32_t> upgradePrice;  // price of the step from stage i, entries 0 to 2
    std::int32_t upgradeIndex = 0;
    std::int32_t mycash = 0;
    std::int32_t currentLevel = 0;
    engine::Ref<engine::Text> upgradePriceText;
    engine::Ref<engine::GameObject> day3, day6;
    engine::Ref<engine::GameObject> plusSign;
    engine::Ref<engine::AudioSource> furnitureUpdate, cashRegister, plusButtonSound;
    engine::Ref<engine::GameObject> particle;  // an effect object, played on each step
    std::int32_t vibrationStatus = 0;

    void Start() override;
    void Update() override;

    void Plus();
    void UpgradeWithAd();
    void UpgradeWithMyCash();
    void UpgradeWithAdsCallBack();

    // The stored stage kept inside 0..3, so a damaged value still shows a real look.
    static std::int32_t ClampStage(std::int32_t stored);
    // The day from which the step after `stage` is offered, for cash or, without enough cash,
    // for a video; the day labels name it.
    static std::int32_t DayTheStepOpens(std::int32_t stage, bool enoughCash);

  private:
    engine::Routine RefreshCash();
    engine::Routine BuyWithCash();
    engine::Routine ApplyVideoStep();
    engine::Ref<engine::GameObject> LookOf(std::int32_t stage) const;
    void ShowStage(std::int32_t stage);
    void StepUp();
    std::int32_t PriceOfNextStep() const;
    void NameTheOpeningDay(const engine::Ref<engine::GameObject>& label, bool enoughCash) const;
    bool stepInProgress_ = false;  // a second press during a purchase buys nothing more
};
