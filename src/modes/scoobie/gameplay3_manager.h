// The scoobie mode's director: moves the scene from rolling the two lace colours to the weaving,
// the hook, the charms and stickers and the show-off on the hand.
#pragma once
#include <cstdint>

#include "engine/audio_source.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"

// Outside code can move the mode only through the public step, palette, charm and sticker methods;
// the two routines and the cord helpers can be called only from inside the class. Progress is kept
// in plain members, so it belongs to one component, while get and the constants are shared by the
// whole program.
class Gameplay3Manager : public engine::Behaviour {
  public:
    // An inline static, so the header itself defines the one shared reference. It starts empty, so
    // code that may run before it is set has to test it first, as RollingRope::Finish does with
    // ThreadMovment::get.
    static inline engine::Ref<Gameplay3Manager> get;

    static constexpr float kLoopUIAfter = 2.0f;
    static constexpr float kBendSeconds = 4.0f;
    // The marks rise from 0.5 to 2.0 to 2.5, so on one clock they lie 1.5 and then 0.5 apart.
    static constexpr float kShowOffSoundAt = 0.5f, kPicturesAt = 2.0f, kCompleteAt = 2.5f;
    static constexpr engine::Vec3 kShowOffPosition{61.84416f, -11.58153f, -21.39061f};
    static constexpr engine::Vec3 kShowOffEuler{2.289f, 11.303f, 1.641f};
    static constexpr float kShowOffScale = 72.322f;

    engine::Ref<engine::GameObject> colorPalette, colorPalette2;
    engine::Ref<engine::GameObject> charms, stickers;
    engine::Ref<engine::GameObject> charmRotationGuide, charmsRotationGuide2;
    engine::Ref<engine::GameObject> rollingStep, loop_HookStep, showoffStep;
    engine::Ref<engine::GameObject> rollingStepUI, loop_HookStepUI;
    engine::Ref<engine::GameObject> loopStepIndicator, loopStepIndicator2, charmStepIndicator;
    engine::Ref<engine::GameObject> TopUI;
    engine::Ref<engine::GameObject> scoobie;
    engine::Ref<engine::GameObject> hookUI, chainUI, stickerUI;
    engine::Ref<engine::GameObject> nextButtonRollingToLoop_Hook, nextButtonHookToCharm,
        nextButtonCharmToShowOff;
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::GameObject> directionLight;
    engine::Ref<engine::GameObject> chainAttachmentCubesScoobie;
    engine::Ref<engine::GameObject> restartButton, bottomDash, levelText, gameplay2NextLevelButton;
    engine::Ref<engine::GameObject> camera1, threadParent;
    engine::Ref<engine::GameObject> handAnimation;
    engine::Ref<engine::AudioSource> voilaSound, showOffSound;
    // A member that keeps its value between updates, unlike engine::Time::deltaTime(), which gives
    // the length of one frame.
    float deltaTime = 0.0f;
    bool startProgress = false;
    bool once = false, once2 = false, once4 = false;
    std::int32_t currentLevel = 0;
    std::int32_t vibrationStatus = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    engine::WireList ExpectedWires() const override;

    void Gameplay3Step2();
    void Gameplay3Step3();
    void Gameplay3Showoff();
    void OpenColorPalette();
    void CloseColorPalette();
    void OpenColorPalette2();
    void CloseColorPalette2();
    void Charms();
    void Stickers();

  private:
    // Both return engine::Routine, the type RollingRope::Finish uses to wait with co_await and
    // hands to StartCoroutine.
    engine::Routine ShowLoopStepUI();
    engine::Routine StartChaining();
    void HangOnTheCord();
    void PoseTheCordOnTheHand();
    void StopDecorating();
    void RunShowOff();
    void SetCordAnimation(bool enabled);
    void LightHaptic();
};
