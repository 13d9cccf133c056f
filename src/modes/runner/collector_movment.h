// Steers the runner's collector: a press anywhere takes hold, dragging moves the collector across
// the lanes (1.7 times as far as the finger, eased a fifth of the way each tick), a release lets
// go. Its animation plays only while the finger drags, and the finish freezes it.
#pragma once
#include "engine/animator.h"
#include "engine/behaviour.h"
#include "engine/camera.h"
#include "engine/math.h"
#include "engine/ref.h"

class CollectorMovment : public engine::Behaviour {
  public:
    static inline engine::Ref<CollectorMovment> get;
    static constexpr float kMinX = -0.47f, kMaxX = 7.58f;
    static constexpr float kHeight = 9.892f, kDepth = 18.4f;
    static constexpr float kFollowPerTick = 0.2f;
    static constexpr float kFingerGain = 1.7f;

    engine::Ref<engine::Transform> collector;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Animator> anim;
    bool isPlacing = false;
    float mZCoord = 0.0f;
    engine::Vec3 mOffset{0.0f};
    engine::Vec3 collectorTemp{0.0f};
    bool reachedEnd = false;

    void Awake() override { get = this; }
    void Start() override;
    void Update() override;

  private:
    engine::Vec3 PointerWorldPoint() const;
    void SetAnimationSpeed(float speed);
    void TakeHold();
    void LetGo();
    void Follow();
};
