// The beads mode's director: moves the scene from stringing beads to the hook, through the merge
// and bend into a ring to the charms (skipped on the first five days), and on to the show-off on
// the hand, its pictures and the level's completion.
#pragma once
#include <cstdint>

#include "engine/audio_source.h"
#include "engine/behaviour.h"
#include "engine/camera.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/wires.h"

// Gameplay2Step2, Gameplay2Step3 and Gameplay2ShowOff are called in that order; on days without
// charms the last is called from inside the class.
class GamePlay2Manager : public engine::Behaviour {
  public:
    // Seconds from the start of the fold and bend to the charm step or show-off.
    static constexpr float kCharmStepDelay = 4.0f;
    static constexpr float kRingScale = 1.6f;
    // Seconds on deltaTime2. RunShowOff tests them in this order, so they should keep rising.
    static constexpr float kShowOffSoundAt = 0.5f, kPicturesAt = 3.0f, kCompleteAt = 3.5f;
    // The ring's pose, applied before it is parented to the hand.
    static constexpr engine::Vec3 kShowOffPosition{-0.2429f, -15.9958f, -39.921f};
    static constexpr engine::Vec3 kShowOffEuler{-0.756f, -2.741f, 90.943f};
    // Replaces kRingScale on the ring; the two are not multiplied.
    static constexpr float kShowOffScale = 0.8785f;
    static constexpr engine::Vec3 kShowOffCanvasPosition{-0.14f, -14.5f, -47.6f};
    static constexpr engine::Vec3 kShowOffCanvasEuler{2.598f, 0.0f, 0.0f};

    engine::Ref<engine::GameObject> NextButtonBeadsToHook, NextButtonHookToChains,
        NextButtonChainToShowOff, restartButton;
    engine::Ref<engine::GameObject> stepIndicatorHook, stepIndicatorHook2, stepIndicatorChain;
    engine::Ref<engine::GameObject> BeadsUI, HookUI, CharmUI;
    engine::Ref<engine::GameObject> BeadsStep, HooksCharmStep, ShowOffStep;
    engine::Ref<engine::GameObject> TopUI, levelText;
    // The strung beads and later the ring. It holds the fold animator and the RotateBendedThread
    // component.
    engine::Ref<engine::GameObject> BeadscombinedThreadParent;
    engine::Ref<engine::GameObject> chainAttachmentCubesBeads;
    engine::Ref<engine::Canvas> canvas2;
    // Camera2 serves canvas2 from the hook step on, Camera3 from the show-off on.
    engine::Ref<engine::Camera> Camera2, Camera3;
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::GameObject> handAnimation;
    engine::Ref<engine::AudioSource> voilaSound, showOffSound;
    std::int32_t currentLevel = 0;
    std::int32_t vibrationStatus = 0;
    bool showLevelProgression = false;
    // Seconds of show-off so far; it stands still until showLevelProgression is set.
    float deltaTime2 = 0.0f;
    // One-time marks of the show-off: once for the completion, once2 for the pictures, once4 for
    // the sound.
    bool once = false, once2 = false, once4 = false;

    engine::WireList ExpectedWires() const override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void Gameplay2Step2();
    void Gameplay2Step3();
    void Gameplay2ShowOff();

  private:
    engine::Routine HangCharmsOrShowOff();
    void HangRingOnItsBoxes();
    void PoseRingOnHand();
    void PlaceCanvasForShowOff();
    void RunShowOff();
    void LightHaptic();
    void SetThreadAnimatorEnabled(bool enabled);
    void SetRingTurning(bool enabled);
};
