// The win screen's income panel: pays the level, offers the double-pay video, counts the cash up.
#pragma once
#include "engine/behaviour.h"
#include "engine/ref.h"

class IncomeManager : public engine::Behaviour {
  public:
    static inline engine::Ref<IncomeManager> instance;

    void Awake() override { instance = this; }
    // Starts the count-up of "CurrentIncome" into the cash.
    void StartCashAnimation() {}
};
