// Dresses the runner's loose pearls (the children of its object) in the chosen style: the plain
// set, or the fancy set that "CurrentPearlIndex" selects, each pearl tilted at random.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/material.h"
#include "engine/ref.h"

struct PlatformPearl {
    std::vector<engine::MaterialPtr> materialList;
};

class PlatformPearlMaterial : public engine::Behaviour {
  public:
    static inline engine::Ref<PlatformPearlMaterial> get;
    static constexpr int kFancySets = 5;

    std::vector<PlatformPearl> level;  // 0 the plain set, 1 to 5 the fancy sets
    std::int32_t pearlType = 0;        // 0 plain, 1 fancy
    bool isSelectionDone = false;
    std::int32_t childCount = 0;
    std::int32_t random = 0;
    float randomX = 0.0f, randomY = 0.0f, randomZ = 0.0f;
    std::int32_t currentLevel = 0, currnetPearlIndex = 0;

    // The fancy set, 1 to 5, of a runner entry count: 1 and 6 give set 1, ..., 5 and anything
    // from 10 up give set 5. A count below 1 (never written by the shop) reads as set 1.
    static int SetOf(std::int32_t pearlIndex);

    void Awake() override { get = this; }

    void TransferMaterial();

  private:
    void DressChild(engine::Transform& child, const std::vector<engine::MaterialPtr>& list);
};
