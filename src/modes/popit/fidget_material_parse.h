// Gives the show-off bracelet's pearls the colours of the chosen toy: the fancy toys' lists for
// the `Cool` choice, the plain toys' lists for `Simple`, the entry picked by the toy pair.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/material.h"
#include "engine/ref.h"

struct FidgetMaterials {
    std::vector<engine::MaterialPtr> materiallist;
};

class FidgetMaterialParse : public engine::Behaviour {
  public:
    static inline engine::Ref<FidgetMaterialParse> get;

    std::vector<FidgetMaterials> level;       // `Cool` toys; entries 1 to 5 are used
    std::vector<FidgetMaterials> levelType2;  // `Simple` toys; entries 1 to 5 are used
    std::int32_t currentLevel = 0;
    std::int32_t currentPopitIndex = 0;
    std::int32_t fidgetType = 0;

    void Awake() override { get = this; }

    void TransferColor();
};
