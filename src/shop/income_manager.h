// The win screen's income panel: pays the level, offers the double-pay video, counts the cash up
// and returns to the shop.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/text.h"
#include "engine/texture.h"

// Takes a level's pay from calculation to the saved cash. Start prepares the amount and the
// labels, StartCashAnimation stores the money, and Update plays the count and leaves the scene.
// NothanksButton starts the payout directly, while Claim2x only requests a video.
class IncomeManager : public engine::Behaviour {
  public:
    static inline engine::Ref<IncomeManager> get;

    std::int32_t tempIncome = 0;
    std::int32_t currentLevel = 0;
    engine::Ref<engine::Text> earnedMoney;
    engine::Ref<engine::GameObject> cashAnimation;
    // Also the guard against paying twice: nothing in this class sets it back, so one panel pays
    // once.
    bool startCashAnim = false;
    // The amount on the label, on its way to increasedCash; during the count the saved cash is
    // already ahead of it.
    float myCash = 0.0f;
    engine::Ref<engine::Text> myCashText;
    float increasedCash = 0.0f;
    std::int32_t currentIncome = 0;
    // Seconds since the count began, added up over the ticks, not the length of one tick.
    float deltaTime = 0.0f;
    engine::Ref<engine::GameObject> noThanks;
    bool once = false;
    engine::Ref<engine::GameObject> bracelet;
    engine::TexturePtr texture;
    std::string file;
    engine::Ref<engine::AudioSource> cashCollectSound;
    bool once2 = false;
    engine::Ref<engine::Text> titleText;
    std::vector<std::string> titleTextList;
    std::int32_t random = 0;
    engine::Ref<engine::GameObject> disabled2x;
    std::int32_t characterIndex = 0;
    engine::Ref<engine::GameObject> particle1, particle2;

    // 50 x L + 200, or 100 x L + 400 for a VIP customer.
    static std::int32_t LevelPay(std::int32_t level, std::int32_t characterIndex);

    void Awake() override { get = this; }
    void Start() override;
    void Update() override;

    void NothanksButton();
    void Claim2x();
    void StartCashAnimation();

  private:
    engine::Routine ShowNoThanksLater();
    void PickTitle();
    void CountUp();
};
