// A toy that rocks forward by swinging around two pivots in turn, one press at a time.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"

class PlayerManager : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> mainP;
    engine::Ref<engine::GameObject> LeftP1;
    engine::Ref<engine::GameObject> RightP1;
    std::int32_t clickCount = 0;
    bool gamestart = false;

    void Start() override;
    void Update() override;
    void onButtonClick();

  private:
    engine::Routine SwitchPivot();
    static void Attach(const engine::Ref<engine::GameObject>& child,
                       const engine::Ref<engine::GameObject>& parent);
};
