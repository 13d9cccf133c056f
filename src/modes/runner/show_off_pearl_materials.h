// Dresses the pearls of the show-off bracelet (the string's children from the third on) with
// materials drawn from what the run's pearls wore.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/material.h"
#include "engine/ref.h"

class ShowOffPearlMaterials : public engine::Behaviour {
  public:
    static inline engine::Ref<ShowOffPearlMaterials> get;
    static constexpr int kFirstPearl = 2;  // children 0 and 1 are the string and its clasp

    engine::Ref<engine::GameObject> thread;
    std::vector<engine::MaterialPtr> mat;  // only grows
    std::int32_t childCount = 0;
    std::int32_t random = 0;
    std::int32_t currentLevel = 0;

    void Awake() override { get = this; }

    void SetMaterialPearl();
};
