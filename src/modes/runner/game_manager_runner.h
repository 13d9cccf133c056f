// The runner's level director: the day 6 and 11 notices, the timing of the win show-off with its
// pictures, and the completion of the level.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"

class GameManagerRunner : public engine::Behaviour {
  public:
    static inline engine::Ref<GameManagerRunner> get;
    static constexpr float kPicturesAt = 7.5f, kCompleteAt = 10.0f;
    static constexpr std::int32_t kCharmDay = 6, kStickerDay = 11;

    std::int32_t currentLevel = 0;
    float deltaTime = 0.0f;
    bool showNextLevelButton = false;
    bool once = false, once2 = false;
    engine::Ref<engine::GameObject> charmUI, stickerUI;
    engine::Ref<engine::GameObject> secondWinScreen;
    engine::Ref<engine::GameObject> runner, ui, selection;
    std::int32_t vibrationStatus = 0;

    // "CurrentLevel" as the runner plays it: a day below 1 is day 1, and is stored so.
    static std::int32_t ReadDay();

    void Awake() override { get = this; }
    void Start() override;
    void Update() override;

    void NextLevel();
    void CloseCharm();
    void CloseStickerUI();

  private:
    void RunShowOff();
};
