// The offline income panel: offers the cash earned while the game was closed, with a video that
// doubles it. It also keeps the per-minute rate up to date at every shop visit.
#pragma once
#include <cstdint>

#include "engine/audio_source.h"
#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/text.h"

class OfflineIncome : public engine::Behaviour {
  public:
    static inline engine::Ref<OfflineIncome> get;

    std::int32_t offlineIncomeRate = 0;
    std::int32_t offlineIncome = 0;
    std::int32_t currentLevel = 0;
    engine::Ref<engine::Text> offlineIncomeRateText;
    engine::Ref<engine::Text> offlineIncomeText;
    float myCash = 0.0f;
    engine::Ref<engine::GameObject> offlineIncomeUI;
    engine::Ref<engine::GameObject> cashanim;
    engine::Ref<engine::AudioSource> cashCollect;
    bool startCashAnim = false;
    float deltaTime = 0.0f;
    float increasedCash = 0.0f;
    engine::Ref<engine::Text> myCashText;

    // 3 x L - 1 dollars per minute away.
    static std::int32_t RateFor(std::int32_t level);

    void Awake() override { get = this; }
    void Start() override;
    void Update() override;

    void UpdateValues();
    void noThanks();
    void Claim2x();
    void Claim2xCallback();

  private:
    void Collect(std::int64_t amount, bool countUp);
    void CountUp();
    bool collected_ = false;  // the offer is paid once, by one of its two buttons
};
