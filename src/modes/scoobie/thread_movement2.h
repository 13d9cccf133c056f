// The weaving of the loop step: the player drags each of the four lace ends along its path of
// balls, then pulls all four tight with a held stretch; each stretch ties a knot and shows the next
// segment of the cord. After the second knot the cord is closed off and the hook step begins.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/camera.h"
#include "engine/effects/particle_system.h"
#include "engine/material.h"
#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/ref.h"
#include "engine/routine.h"

class ThreadMovement2 : public engine::Behaviour {
  public:
    static inline engine::Ref<ThreadMovement2> get;

    // currentThread: 0 or 1 lace 1, 2 to 4 laces 2 to 4, then the stretch, then the knot's gap.
    static constexpr int kStretch = 5;
    static constexpr int kKnotGap = 6;
    static constexpr float kFollowPerTick = 0.2f;
    static constexpr float kTurnPerTick = 0.1f;
    static constexpr float kTurnSeconds = 3.0f;
    static constexpr float kPauseBetweenLaces = 1.0f;
    static constexpr float kPauseAfterFirstLace = 0.6f;  // a head start: that pause is shorter
    static constexpr float kStretchHoldOff = 1.0f;
    static constexpr float kPullPerSecond = 1.7f;
    static constexpr float kMeterPerSecond = 0.25f;
    static constexpr float kMeterFull = 0.98f;
    static constexpr int kHapticEvery = 25;
    static constexpr float kFirstTurn = 60.0f, kLaterTurn = -210.0f;
    static constexpr float kCloseWait = 1.0f, kHookStepWait = 1.5f;
    static constexpr int kDetachedChildren = 6;

    // Handed in from the chosen layout by ScoobieLevelManager.
    engine::Ref<engine::GameObject> thread1ControlAttachment, thread2ControlAttachment,
        thread3ControlAttachment, thread4ControlAttachment;
    engine::Ref<engine::GameObject> copyThread1ControlAttachment, copyThread2ControlAttachment,
        copyThread3ControlAttachment, copyThread4ControlAttachment;
    engine::Ref<engine::GameObject> thread1Rope, thread2Rope, thread3Rope, thread4Rope;
    engine::Ref<engine::GameObject> segment1, segment2, segment3;
    engine::Ref<engine::GameObject> threadPath1, threadPath2, threadPath3, threadPath4;
    engine::Ref<engine::GameObject> threadMovementPlane1, threadMovementPlane2,
        threadMovementPlane3, threadMovementPlane4;
    engine::Ref<engine::Transform> scoobie, scoobieThreads, scoobieMoveUpPos1, scoobieMoveUpPos2;
    engine::Ref<engine::GameObject> reachPoint1, reachPoint2, reachPoint3, reachPoint4;
    engine::Ref<engine::ParticleSystem> threadReachEndParticle1, threadReachEndParticle2,
        threadReachEndParticle3, threadReachEndParticle4;
    engine::Ref<engine::Transform> attachmentParent;
    engine::Ref<engine::ParticleSystem> puffPartice;
    // The object that holds the four laces' ropes.
    engine::Ref<engine::GameObject> thread;

    // From the scene.
    engine::MaterialPtr transparentMat;
    engine::Vec4 threadCol1_2{1.0f}, threadCol3_4{1.0f};
    engine::Ref<engine::GameObject> emojiSliderUI, step2guideMiddle;
    engine::Ref<engine::Camera> cam;
    std::uint32_t mask = engine::Physics::kAllLayers;
    engine::Ref<engine::GameObject> hookUI, hoolStepIndicator, hoolStepIndicator2;

    int currentThread = 0;
    int knotDoneCount = 0;
    bool changeThread = false;
    bool once = false;
    bool stopMovement = false;
    bool mouseDown = false;
    bool startRotationScoobie = false;
    float scoobieRotationValue = 0.0f;
    float delay = 0.0f, delay2 = 0.0f, delay3 = 0.0f;
    float sliderValue = 0.0f;
    bool startedStrechingThreads = false;
    float deltaTime = 0.0f;
    int vibrationCounter = 0;
    std::int32_t vibrationStatus = 0;
    engine::Vec3 currentMousePos{0.0f};
    engine::Ray castPoint{};
    engine::RaycastHit hit;

    void Awake() override;
    void Start() override;
    void Update() override;
    engine::WireList ExpectedWires() const override;

    // Paints the three segments in the two lace colours.
    void SetSegmentColor();

  private:
    engine::Routine KnotRoutine();
    engine::Routine CloseOffTheCord();
    void TurnTheCord();
    void ReadPointer();
    void RunPhase(int phase);
    void RunLacePhase(int lace);
    void ChangeAfterLace(int lace);
    void ChangeAfterLastLace();
    void RunStretch();
    void PullLacesTowardReachPoints();
    bool StretchIsOver() const;
    void EndStretch();
    void ResetTheLaces();
    void StartWeave(const engine::Ref<engine::GameObject>& segment,
                    const engine::Ref<engine::Transform>& moveUpTo);
    void SetSlider(float value);

    engine::Ref<engine::GameObject>& LaceEnd(int lace);
    engine::Ref<engine::GameObject>& RestOf(int lace);
    engine::Ref<engine::GameObject>& Rope(int lace);
    engine::Ref<engine::GameObject>& Path(int lace);
    engine::Ref<engine::GameObject>& Plane(int lace);
    engine::Ref<engine::GameObject>& ReachPoint(int lace);
    engine::Ref<engine::ParticleSystem>& EndParticle(int lace);
};
