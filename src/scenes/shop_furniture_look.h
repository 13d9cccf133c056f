// One look of a piece of furniture, built the first time it is shown: a shop shows one look of
// each piece, so the other three (and the patterns only they wear) cost nothing until an upgrade
// or the stored stage asks for them.
#pragma once
#include <functional>

#include "engine/behaviour.h"
#include "engine/transform.h"

namespace scenes::shop {

class FurnitureLook : public engine::Behaviour {
  public:
    // Fills the look's group with its parts; called once.
    std::function<void(engine::Transform* look)> build;

    void OnEnable() override;
    bool built() const { return built_; }

  private:
    bool built_ = false;
};

}  // namespace scenes::shop
