// One wool ball of the strip: a drag from it pulls out the thread the rope counter names, in the
// ball's colour, and ties its end to the nail where the drag ends. The level draws rope 1, then 3.
#pragma once
#include <array>
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/effects/particle_system.h"
#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/ref.h"
#include "engine/ui/pointer_event_data.h"

class FixedPoint;

// The rope counter is static and shared by the balls; the other state is kept per ball. Suffixes 1
// to 3 name a rope, except on nail, destinationPoint and isnail, where they name a nail.
class FixedControlMovement : public engine::Behaviour, public engine::PointerHandler {
  public:
    static inline engine::Ref<FixedControlMovement> get;
    // Runs 1, 3, 5 when mix2Knots is set; values outside 1 to 3 make the handlers leave the
    // threads alone.
    static inline std::int32_t currentRoapIndex = 1;

    static constexpr float kReleaseSeconds = 0.4f;
    // Passed to PullToward on each tick without frame time, so the pull depends on the frame rate.
    static constexpr float kPullPerTick = 0.25f;
    static constexpr float kDragThresholdPixels = 10.0f;
    // Must stay below kReleaseSeconds, or the window closes before the untied rope is hidden.
    static constexpr float kHideUntiedAfter = 0.39f;
    static constexpr float kIdleGuideSeconds = 3.0f;
    // Where each rope's free end sits once tied, whichever nail took it.
    static constexpr std::array<engine::Vec3, 3> kTiedEndPositions = {
        engine::Vec3{-0.98f, 10.645f, 0.6914f}, engine::Vec3{-0.32f, 10.43f, 0.6557f},
        engine::Vec3{0.0098f, 10.095f, 0.379f}};

    engine::Ref<engine::Transform> corrospondingWool;
    engine::Ref<engine::GameObject> rope1, rope2, rope3;
    // The free end, which follows the finger and is the object CopyTieState reads the tie from.
    engine::Ref<engine::GameObject> fixedPoint1, fixedPoint2, fixedPoint3;
    // The other end: an untied thread is pulled back to it, and a tied one draws it to the nail's
    // destination.
    engine::Ref<engine::GameObject> moveablePoint1, moveablePoint2, moveablePoint3;
    engine::Ref<engine::GameObject> destinationPoint1, destinationPoint2, destinationPoint3;
    engine::Ref<engine::Transform> nail1, nail2, nail3;
    engine::Ref<engine::GameObject> knot1, knot2, knot3;
    engine::Ref<engine::ParticleSystem> threadEndEffect1, threadEndEffect2, threadEndEffect3;
    engine::Ref<engine::GameObject> avoidSecondTouch;
    engine::Ref<engine::GameObject> step1GuideUI;
    std::uint32_t mask = engine::Physics::kAllLayers;
    engine::Vec3 currentMousePos{0.0f}, pointerDownMousePosition{0.0f};
    engine::Ray castPoint{};
    engine::RaycastHit hit;
    float differenceY = 0.0f;
    bool nailhit1 = false, nailhit2 = false, nailhit3 = false;
    // Which nail the rope end read last has hit; overwritten when another rope is read.
    bool isnail1 = false, isnail2 = false, isnail3 = false;
    bool runUpdate = false;
    // Set by TieToNail and cleared by ReleaseThread, which looks at them to decide whether the
    // counter may advance.
    bool indexIncreaseCalled1 = false, indexIncreaseCalled2 = false, indexIncreaseCalled3 = false;
    float delay = 0.0f;
    std::int32_t maxTouchCount = 0;
    bool mix2Knots = false, mix3Knots = false;
    // guideDeltaTime holds a point in time, the last drag or lift, and the other field the seconds
    // since then.
    float guideDeltaTime = 0.0f, timePassedSinceFingerUp = 0.0f;
    bool once = false;
    std::int32_t characterIndex = 0;
    std::int32_t vibrationStatus = 0;

    void Awake() override;

    engine::WireList ExpectedWires() const override;
    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    // Copies the level's thread set-up; run a second after the scene starts.
    void ThreadMixSelection();

  private:
    // Borrowed pointers for one call; object entries may be null, while the two flags always point
    // into this component.
    struct RopeParts {
        engine::GameObject* rope;
        engine::GameObject* fixedObject;
        engine::GameObject* moveable;
        engine::GameObject* knot;
        engine::ParticleSystem* endEffect;
        bool* nailhit;
        bool* indexIncreaseCalled;
    };
    static bool IsRopeIndex(std::int32_t r) { return r >= 1 && r <= 3; }
    RopeParts Parts(std::int32_t r);
    engine::Transform* Nail(int n) const;
    engine::GameObject* Destination(int n) const;
    bool IsNail(int n) const;
    engine::Vec3 TouchPosition() const;
    bool CastThrough(const engine::Vec3& screen);
    void ColourRope(const RopeParts& parts);
    void CopyTieState(const RopeParts& parts);
    engine::Routine ReleaseThread();
    void ShowIdleGuideAgain();
    void PullBackUntied(std::int32_t r, const RopeParts& parts);
    void TieToNail(std::int32_t r, const RopeParts& parts, int n);
};
