// A plainer wool ball on the board itself: the same thread drag as the strip's balls, with its
// own rope counter stepping by one, no effects, knots or guide, and the pointer as the finger.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/ref.h"
#include "engine/ui/pointer_event_data.h"

// Keeps the state of one wool ball's thread drag, from the wired rope ends, nails and destinations
// to the flags that link the pointer handlers, Update and the release coroutine. The rope counter
// is shared by all balls, while the flags belong to each ball.
class FixedPoint;

class Wool3dThread : public engine::Behaviour, public engine::PointerHandler {
  public:
    // Start sets it to 1 and ReleaseThread adds one after a tie; 4 means that no rope is left to
    // drag.
    static inline std::int32_t currentRoapIndex = 1;

    static constexpr float kReleaseSeconds = 0.5f;
    // A share of the remaining gap, not a distance: five updates close about 67 percent of it, as
    // 0.8 to the fifth power leaves 0.33.
    static constexpr float kPullPerTick = 0.2f;
    static constexpr float kDragThresholdPixels = 10.0f;

    engine::Ref<engine::GameObject> rope1, rope2, rope3;
    engine::Ref<engine::GameObject> fixedPoint1, fixedPoint2, fixedPoint3;
    engine::Ref<engine::GameObject> moveablePoint1, moveablePoint2, moveablePoint3;
    engine::Ref<engine::GameObject> destinationPoint1, destinationPoint2, destinationPoint3;
    engine::Ref<engine::Transform> nail1, nail2, nail3;
    std::uint32_t mask = engine::Physics::kAllLayers;
    engine::Vec3 currentMousePos{0.0f}, pointerDownMousePosition{0.0f};
    engine::Ray castPoint{};
    engine::RaycastHit hit;
    float differenceY = 0.0f;
    bool nailhit1 = false, nailhit2 = false, nailhit3 = false;
    // These describe the nail of the current rope and are rewritten by CopyTieState, unlike the
    // nailhit flags, which are kept per rope.
    bool isnail1 = false, isnail2 = false, isnail3 = false;
    // Up only while ReleaseThread waits; Update pulls nothing outside that time.
    bool runUpdate = false;
    bool indexIncreaseCalled1 = false, indexIncreaseCalled2 = false, indexIncreaseCalled3 = false;
    float delay = 0.0f;
    std::int32_t characterIndex = 0;
    std::int32_t vibrationStatus = 0;

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

  private:
    // Guards the pickers, which would send an index of 0 or 4 to rope 3.
    static bool IsRopeIndex(std::int32_t r) { return r >= 1 && r <= 3; }
    engine::GameObject* Rope(std::int32_t r) const;
    engine::GameObject* FixedEnd(std::int32_t r) const;
    engine::GameObject* WoolEnd(std::int32_t r) const;
    bool& NailHit(std::int32_t r);
    bool& IndexIncreaseCalled(std::int32_t r);
    bool CastAtPointer();
    engine::Routine ReleaseThread();
    void CopyTieState(std::int32_t r);
};
