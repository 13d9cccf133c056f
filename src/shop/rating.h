// The rating prompt: asked when customer 3 first reaches the counter, and again at customer 5
// while the player keeps putting it off.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"

class Rating : public engine::Behaviour {
  public:
    static inline engine::Ref<Rating> get;

    engine::Ref<engine::GameObject> ratingBox;
    std::int32_t currentLevel = 0;
    std::int32_t ratingDone = 0;
    std::int32_t characterIndex = 0;

    void Awake() override { get = this; }

    void ShowRating();
    void OpenAppStore();
    void NotNow();
};
