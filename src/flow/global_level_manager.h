// The crafting scene's level flow: activates the mode the shop chose, shows the level 6 and 11
// prompts, and on completion advances the shared level counter and shows the win screen.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/ref.h"

class GlobalLevelManager : public engine::Behaviour {
  public:
    static inline engine::Ref<GlobalLevelManager> get;

    std::int32_t currentLevel = 0;
    engine::Ref<engine::GameObject> canvas1, canvas2, canvas3, canvas4;
    engine::Ref<engine::GameObject> gp1, gp2, gp3, gp4;
    std::vector<engine::Ref<engine::GameObject>> enableGameplayObjects;
    engine::Ref<engine::GameObject> nextButtonG1, nextButtonG2, nextButtonG3;
    std::int32_t gameplayType = 0;
    engine::Ref<engine::GameObject> secondWinScreen;
    engine::Ref<engine::GameObject> secondWinScreenTyping;
    engine::Ref<engine::GameObject> unlockCharmsUI;
    engine::Ref<engine::GameObject> unlockStickersUI;
    engine::Ref<engine::GameObject> unlockBeads;
    engine::Ref<engine::GameObject> unlockScoobie;
    std::int32_t vibrationStatus = 0;

    void Awake() override;
    void Start() override;
    engine::WireList ExpectedWires() const override;
    void Update() override;

    void NextLevel();
    void NextLevelTyping();
    void PlayGame();
    void UnlockCharmsNextButton();
    void UnlockStickerNextButton();
    void UnlockBeadsNextButton();
    void UnlockScoobieNextButton();

    // The level stored after completing `played`: one more, except that 26 cycles back to 20.
    static std::int32_t StoredLevelAfter(std::int32_t played);

  private:
    struct ModeRoots {
        engine::Ref<engine::GameObject> GlobalLevelManager::*canvas;
        engine::Ref<engine::GameObject> GlobalLevelManager::*gameplay;
    };
    static const std::array<ModeRoots, 4> kModes;

    void ActivateChosenMode();
    void ShowUnlockPrompts();
    void CompleteLevel(const engine::Ref<engine::GameObject>& winScreen);
    void ClosePrompt(const engine::Ref<engine::GameObject>& prompt);
    void EnableGameplayObjects();
};
