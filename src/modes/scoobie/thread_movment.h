// The swipe variant of the weaving: each lace end follows a fixed curve as the finger swipes
// right (laces 1 and 3) or left (laces 2 and 4); three stretches tie three knots and show the top
// knot. It also keeps the two lace colours of the rolling step and paints the cord's segments.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/deform/spline.h"
#include "engine/effects/particle_system.h"
#include "engine/material.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/ui/pointer_event_data.h"

class ThreadMovment : public engine::Behaviour, public engine::PointerHandler {
  public:
    static inline engine::Ref<ThreadMovment> get;

    // The laces' own phases are 1 to 4, so these two must stay above 4 and in this order: Update's
    // loop stops at values beyond kStretch.
    static constexpr int kStretch = 5;
    static constexpr int kKnotGap = 6;
    static constexpr float kTurnPerTick = 0.1f;
    static constexpr float kTurnSeconds = 3.0f;
    // A longer swipe within one frame gains nothing more, because the percentage is clamped to 1.
    static constexpr float kSwipeForFullStep = 10.0f;  // pixels
    // A lace counts as done a little before 1, so its end need not reach the last point of the
    // curve.
    static constexpr float kLaceDone = 0.95f;
    static constexpr float kStretchHoldOff = 1.0f;
    static constexpr float kPullPerSecond = 1.5f;
    // Holding adds a fifth of the meter per second, so kMeterFull is reached after about 4.9
    // seconds.
    static constexpr float kMeterSeconds = 5.0f;
    static constexpr float kMeterFull = 0.98f;
    // Values for the middle Euler angle: the first when a new weave begins, the second once lace 2
    // is done.
    static constexpr float kFirstTurn = 60.0f, kLaterTurn = -210.0f;
    static constexpr float kPauseAfterFirstLace = 0.6f;
    static constexpr float kTopKnotWait = 1.4f;

    // The members numbered 1 to 4 belong to the lace of that number. LaceEnd, Rope, Path,
    // ReachPoint, EndParticle and SplineOf choose among them, so another lace would need an entry
    // in each of these.
    engine::Ref<engine::GameObject> thread1ControlAttachment, thread2ControlAttachment,
        thread3ControlAttachment, thread4ControlAttachment;
    engine::Ref<engine::GameObject> copyThread1ControlAttachment, copyThread2ControlAttachment,
        copyThread3ControlAttachment, copyThread4ControlAttachment;
    engine::Ref<engine::GameObject> thread1Rope, thread2Rope, thread3Rope, thread4Rope;
    engine::Ref<engine::GameObject> threadPath1, threadPath2, threadPath3, threadPath4;
    engine::Ref<engine::GameObject> reachPoint1, reachPoint2, reachPoint3, reachPoint4;
    engine::Ref<engine::ParticleSystem> threadReachEndParticle1, threadReachEndParticle2,
        threadReachEndParticle3, threadReachEndParticle4;
    engine::Ref<engine::Transform> attachmentParent;
    engine::Ref<engine::ParticleSystem> puffPartice;
    engine::Ref<engine::Transform> scoobie, scoobieThreads, scoobieMoveUpPos1, scoobieMoveUpPos2;
    engine::MaterialPtr transparentMat;
    engine::Ref<engine::GameObject> emojiSliderUI, step2guideMiddle;
    engine::Ref<engine::GameObject> segment1, segment2, SegmentTopKnot;
    engine::Spline spline1, spline2, spline3, spline4;
    engine::Vec4 threadCol1_2{1.0f}, threadCol3_4{1.0f};
    // This class only reads the flag; it has to be set from outside before lace 1 can start.
    bool startThreadMovement = false;

    float lastMousePosX = 0.0f, curretMousePosX = 0.0f, deltaMouseX = 0.0f;
    float percentageDeltaMouseX = 0.0f;
    // lastPosSpline holds the farthest point reached, and the next target is measured from it, so
    // a lace never slides back.
    float posSpline = 0.0f, lastPosSpline = 0.0f;
    engine::Vec3 threadPos{0.0f};
    int currentThread = 0;
    // Counts finished stretches. It is not reset with the laces, since KnotRoutine tells the
    // passes apart by it.
    int knotDoneCount = 0;
    bool stopMovement = false;
    bool mouseDown = false;
    bool startRotationScoobie = false;
    float scoobieRotationValue = 0.0f;
    float delay = 0.0f, delay2 = 0.0f;
    float sliderValue = 0.0f;
    // Tells a finger lifted after pulling from one that has not pulled yet; EndStretch clears it
    // for the next knot.
    bool startedStrechingThreads = false;
    // Holds a distance, not a time: the frame's seconds multiplied by kPullPerSecond.
    float deltaTime = 0.0f;
    // Read again on each Update, so a changed setting applies to the next haptic.
    std::int32_t vibrationStatus = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;

    // Paints the two segments and the top knot in the two lace colours; lace 1 takes the first.
    void SetSegmentColor();

  private:
    engine::Routine KnotRoutine();
    engine::Routine TieTheTopKnot();
    void TurnTheCord();
    void ReadPointer();
    void RunPhase(int phase);
    void RunLacePhase(int lace);
    void ChangeAfterLace(int lace);
    void RunStretch();
    void PullLacesTowardReachPoints();
    bool StretchIsOver() const;
    void EndStretch();
    void SetEndParticlesLooping(bool looping);
    // Clears what the last weave left behind, but not the swipe values or the cord's turn, which
    // StartWeave sets itself.
    void ResetTheLaces();
    void StartWeave(const engine::Ref<engine::GameObject>& segment,
                    const engine::Ref<engine::Transform>& moveUpTo);
    void ClearSwipe();
    void SetSlider(float value);

    engine::Ref<engine::GameObject>& LaceEnd(int lace);
    engine::Ref<engine::GameObject>& Rope(int lace);
    engine::Ref<engine::GameObject>& Path(int lace);
    engine::Ref<engine::GameObject>& ReachPoint(int lace);
    engine::Ref<engine::ParticleSystem>& EndParticle(int lace);
    const engine::Spline& SplineOf(int lace) const;
};
