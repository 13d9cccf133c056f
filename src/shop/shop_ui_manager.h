// The shop's gateway to the crafting modes: the mode panel, entries with their counts and
// hand-over keys, unlocks by video, the two cash labels and the settings button.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/text.h"

class ShopUIManager : public engine::Behaviour {
  public:
    static inline engine::Ref<ShopUIManager> get;

    engine::Ref<engine::GameObject> SelectionUI;
    std::int32_t currentPopitIndex = 0;
    std::int32_t currnetPearlIndex = 0;
    std::int32_t isBeadUnlocked = 0, isPopitUnlocked = 0, isScoobieUnlocked = 0,
                 isPearlUnlocked = 0, isTypingUnlocked = 0;
    engine::Ref<engine::GameObject> beadsAd, popitAd, scoobieAd, pearlAd, typingAd;
    engine::Ref<engine::Text> mycashText;
    engine::Ref<engine::Text> mycashText2;
    std::int32_t mycash = 0;
    engine::Ref<engine::GameObject> settingsUI;
    std::int32_t threadGameplay = 0, beadsGameplay = 0, scoobieGameplay = 0, popitGameplay = 0,
                 runnerGameplay = 0, typingGameplay = 0;
    std::int32_t vibrationStatus = 0;
    // A mode already open when the panel opened waits 0.4 s before entering.
    bool waitPearl = false, waitScoobie = false, waitPopit = false, waitBeads = false,
         waitTyping = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Play();
    void Thread();
    void Beads();
    void Popit();
    void Scoobie();
    void Pearl();
    void Typing();
    void VIPThread();
    void UnlockBeadsWithAd();
    void UnlockPopitWithAd();
    void UnlockScoobieWithAd();
    void UnlockPearlWithAd();
    void UnlockTypingWithAd();
    void PlayVIPAds();
    void OpenSettings();

    enum class Mode { Thread, Beads, Popit, Scoobie, Pearl, Typing };

  private:
    engine::Routine Enter(Mode mode, bool wait);
    void EnterNow(Mode mode);
    void RefreshLocks();
};
