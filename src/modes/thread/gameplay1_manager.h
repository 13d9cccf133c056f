// The thread bracelet mode's director: moves the scene from thread selection to twisting, through
// the dissolve into the twisted model, to the hook, the charms and stickers and the show-off.
#pragma once
#include <cstdint>

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/behaviour.h"
#include "engine/effects/particle_system.h"
#include "engine/math.h"
#include "engine/ref.h"

// Holds the wired scene objects, timings and progress flags of the whole thread bracelet scene,
// and declares the calls that move it from step to step. The public step methods cover the changes
// from selection to twisting, hook, charms, stickers and show-off, while the private ones split
// the dissolve into starting, writing values and ending. Other behaviours reach the instance
// through the static reference; TransferThreadColor uses it to put its own two-thread model in
// place of the wired twisted one.
class Gameplay1Manager : public engine::Behaviour {
  public:
    // Empty until it is assigned, so callers test it before use, as TransferThreadColor::Transfer
    // does.
    static inline engine::Ref<Gameplay1Manager> get;

    static constexpr float kScrollSeconds = 2.5f;
    static constexpr float kCombineDelay = 0.3f;
    static constexpr float kPullPerTick = 0.2f;
    static constexpr float kDissolveSeconds = 2.0f;
    static constexpr float kBendSeconds = 4.0f;
    // Three moments in rising order, 0.5, 3.0 and 3.5, which leaves half a second between the last
    // two; keep that order when tuning them.
    static constexpr float kShowOffSoundAt = 0.5f, kPicturesAt = 3.0f, kCompleteAt = 3.5f;
    static constexpr engine::Vec3 kShowOffPosition{2.84f, -13.25f, 0.28f};
    static constexpr engine::Vec3 kShowOffEuler{-4.161f, -30.42f, 90.134f};
    static constexpr float kShowOffScale = 0.1053f;

    engine::Ref<engine::GameObject> threadSelectionStep, threadTwistingStep, ShowOffStep;
    engine::Ref<engine::GameObject> woolUI;
    engine::Ref<engine::GameObject> hookUI, charmUI, stickerUI;
    engine::Ref<engine::GameObject> threadSelectionGuide, twistingGuide;
    engine::Ref<engine::GameObject> handAnimation;
    engine::Ref<engine::GameObject> nextbuttonSelectThreadToTwist, nextbuttonTwistToBending,
        nextButtonCharmSticker, nextShowOffButton;
    engine::Ref<engine::GameObject> TopUI, levelText, restartButton, gameplay2NextLevelButton;
    engine::Ref<engine::GameObject> stepIndicatorTwist, stepIndicatorTwist2, stepIndicatorHook,
        stepIndicatorHook2, stepIndicatorCharms;
    engine::Ref<engine::GameObject> rope1, rope2, rope3;
    engine::Ref<engine::GameObject> thread1Transfer, thread2Transfer, thread3Transfer;
    engine::Ref<engine::GameObject> combineThreadParent;
    // TransferThreadColor::Transfer overwrites this with its twoThreadMix, so the object wired in
    // the scene holds only until the colours are transferred.
    engine::Ref<engine::GameObject> twistedthreadRopeModel;
    engine::Ref<engine::GameObject> movementPoint1, movementPoint3;
    engine::Ref<engine::GameObject> finalPosition1, finalPosition3;
    engine::Ref<engine::GameObject> placementBox;
    engine::Ref<engine::GameObject> particleEffectTransition;
    engine::Ref<engine::ParticleSystem> effect1, effect2;
    engine::Ref<engine::AudioSource> voilaSound, showOffSound;
    engine::Ref<engine::GameObject> environment2;
    engine::Ref<engine::GameObject> chainAttachmentCube;
    engine::Ref<engine::GameObject> hand;
    bool startMovementCalculation = false;
    bool startChangingMesh = false;
    bool once = false;
    // A member of this class, not the engine::Time::deltaTime() that the other behaviours add up
    // each frame.
    float deltaTime = 0.0f;
    float initialModelValue = 0.0f, finalModelValue = 0.0f;
    int materialLenghtTwistedMesh = 0, materialLenghtCombinedMesh = 0;
    bool showLevelProgression = false;
    float deltaTime2 = 0.0f;
    bool once2 = false, once3 = false, once4 = false;
    std::int32_t currentLevel = 0;
    std::int32_t vibrationStatus = 0;

    void Awake() override;

    engine::WireList ExpectedWires() const override;
    void Start() override;
    void Update() override;

    void NextButtonThreadSelectionToTwisting();
    void NextButtonTwistingToBending();
    void NextButtonHooktoCharm();
    void Charms();
    void Stickers();
    void Showoff();
    void Reset();
    void StartGameplay1();

    // Ends the wool strip's opening scroll and shows the thread guide.
    engine::Routine StopScrollAnimation();
    // Gives back a coroutine, the same kind that Wool3dThread passes to StartCoroutine for its
    // release.
    engine::Routine CombineMesh();
    engine::Routine StartRotationAndSelectCharms();

  private:
    void PullControlPointsTogether();
    void RunDissolve();
    void StartDissolve();
    void WriteDissolveValues();
    void EndDissolve();
    void RunShowOff();
    void PoseBraceletOnHand();
    void LightHaptic();
    engine::Ref<engine::Animator> braceletAnimator_;
};
