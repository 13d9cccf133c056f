// The line under a furniture piece's caption in the upgrade view: which step comes next and what
// it costs, so a player sees the price before pressing the plus ("STEP 2/3 · $800"), and that the
// piece is finished once all three are bought.
#pragma once
#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/text.h"
#include "shop/upgrade_button_control.h"

class UpgradeStepTag : public engine::Behaviour {
  public:
    engine::Ref<UpgradeButtonControl> control;
    engine::Ref<engine::Text> label;

    void Update() override;

    static std::string Describe(std::int32_t stage, const std::vector<std::int32_t>& prices);
};
