// The offline income panel: offers the cash earned while the game was closed.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/text.h"

class OfflineIncome : public engine::Behaviour {
  public:
    static inline engine::Ref<OfflineIncome> instance;

    std::int32_t offlineIncomeRate = 0;
    std::int32_t offlineIncome = 0;
    float myCash = 0.0f;
    float increasedCash = 0.0f;
    engine::Ref<engine::Text> offlineIncomeRateText;
    engine::Ref<engine::Text> offlineIncomeText;
    engine::Ref<engine::Text> myCashText;
    engine::Ref<engine::GameObject> offlineIncomeUI;
    engine::Ref<engine::GameObject> cashanim;

    void Awake() override;

    // Reads "OfflineIncome" into the pay label.
    void UpdateValues();
    // The doubling video was watched: pays twice the offline income at once.
    void Claim2xCallback();
};
