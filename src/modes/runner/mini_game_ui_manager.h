// The runner's interface director: the day label, the shared pearl count, the win or fail at the
// finish, and the retry and skip of the fail screen.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/text.h"

class MiniGameUIManager : public engine::Behaviour {
  public:
    static inline engine::Ref<MiniGameUIManager> get;
    static constexpr std::int32_t kPearlsToWin = 25;  // more than 24
    static constexpr float kWinDelay = 0.2f;
    static constexpr float kRetryDelay = 1.0f;

    std::int32_t pearlCollected = 0;
    engine::Ref<engine::GameObject> failSceneUI;
    engine::Ref<engine::GameObject> runnerGame;
    engine::Ref<engine::GameObject> showOff;
    engine::Ref<engine::GameObject> progressBar;
    engine::Ref<engine::Text> currentLevelText;
    std::int32_t currentLevel = 0;
    std::int32_t vibrationStatus = 0;

    void Awake() override { get = this; }
    void Start() override;
    void Update() override;

    engine::Routine CheckWinOrFail();
    void Retry();
    void Skip();
    void IncreasePearlCount();

  private:
    engine::Routine RetryLater();
    void ShowWin();
    bool restartRequested_ = false;
    bool skipRequested_ = false;
};
