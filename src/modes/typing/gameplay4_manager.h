// The typing mode's director: from stringing four pearls to typing a word of three to eight
// letters or emojis, then the show-off, where the bracelet for that word length is dressed with
// the player's pearls and letters, bent into a ring on the hand, photographed and completed.
#pragma once
#include <array>
#include <cstdint>

#include "engine/audio_source.h"
#include "engine/behaviour.h"
#include "engine/effects/particle_system.h"
#include "engine/ref.h"
#include "engine/routine.h"

class Gameplay4Manager : public engine::Behaviour {
  public:
    static constexpr float kTypingDelay = 0.5f;
    static constexpr float kShowOffDelay = 1.5f, kBendDelay = 0.2f, kHandDelay = 1.0f;
    static constexpr float kShowOffSoundAt = 0.5f, kPicturesAt = 6.0f, kCompleteAt = 6.5f;
    static constexpr std::int32_t kShortestWord = 3, kLongestWord = 8;
    // Child indices: the letter slots on the thread, its strung pearls, and in a finished
    // bracelet its two sets of four pearls and its letters.
    static constexpr int kFirstSlot = 8, kFirstStrungPearl = 20;
    static constexpr int kFirstBraceletPearl = 2, kFirstBraceletLetter = 10;
    static constexpr int kPearls = 4;

    engine::Ref<engine::GameObject> nextButtonToTyping, nextButtonToShowoff;
    engine::Ref<engine::GameObject> stepIndicatorTyping, step2Fill;
    engine::Ref<engine::GameObject> pearlUI, pearlStep, typingStep, showoffStep, keyboard;
    engine::Ref<engine::GameObject> pearlCombinedThreadParent;
    engine::Ref<engine::GameObject> thread;
    std::array<engine::Ref<engine::GameObject>, kPearls> otherSidePearl;
    engine::Ref<engine::ParticleSystem> otherSideParticle, completeBracelet, flower1, flower2,
        flower3, sparkle;
    std::array<engine::Ref<engine::GameObject>, 6> pre_madeBracelets;
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::AudioSource> voilaSound, showoffSound;
    std::int32_t countLetters = 0;
    std::int32_t vibrationStatus = 0;
    bool showLevelProgression = false;
    float deltaTime2 = 0.0f;
    bool once = false, once2 = false, once4 = false;

    void Update() override;
    engine::WireList ExpectedWires() const override;

    void GotoTypingStep();
    void GotoShowoff();

  private:
    void MirrorPearls();
    engine::Routine OpenKeyboard();
    engine::Routine ShowOff(engine::Ref<engine::GameObject> bracelet);
    void DressBracelet(engine::GameObject& bracelet) const;
    void StartBraceletBend(engine::GameObject& bracelet) const;
    void RunShowOff();
};
