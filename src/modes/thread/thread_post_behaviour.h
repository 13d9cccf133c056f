// A nail-turning pull of the tied threads that runs only while its gate is raised; the shipped
// scenes never raise it.
#pragma once
#include "engine/behaviour.h"
#include "engine/ref.h"

class ThreadPostBehaviour : public engine::Behaviour {
  public:
    static inline engine::Ref<ThreadPostBehaviour> get;
    static constexpr float kRunSeconds = 1.2f;
    static constexpr float kPullPerTick = 0.1f;
    static constexpr float kNailTurnPerTick = 8.0f;

    engine::Ref<engine::GameObject> fixedPoint1, fixedPoint2, fixedPoint3;
    engine::Ref<engine::GameObject> moveablePoint1, moveablePoint2, moveablePoint3;
    engine::Ref<engine::GameObject> destinationPoint1, destinationPoint2, destinationPoint3;
    engine::Ref<engine::Transform> nail1, nail2, nail3;
    bool nailhit1 = false, nailhit2 = false, nailhit3 = false;
    bool isnail1 = false, isnail2 = false, isnail3 = false;
    bool callUpdate = false;
    float delay = 0.0f;

    void Awake() override { get = this; }
    void Update() override;

    void UpdateVariables() {}
    void VibrateWhileRotating() {}

  private:
    void PullRope(int r);
};
