// Sets up the thread mode for the day and the customer: the day label, the two-thread set-up,
// whether the charm and sticker step is offered, and the Halloween look for VIP customers.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/text.h"

class G1LevelManager : public engine::Behaviour {
  public:
    static inline engine::Ref<G1LevelManager> get;
    static inline bool Mix2Knots = false;
    static inline bool Mix3Knots = false;

    bool mix2Knots = false;
    bool mix3Knots = false;
    bool bypassCharm_Sticker = false;
    std::int32_t currentLevel = 0;
    std::int32_t characterIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> braceletList;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> topUIWithoutCharms, topUIWithCharms;
    engine::Ref<engine::GameObject> stickerToggle, charmToggle;
    std::vector<engine::Ref<engine::GameObject>> charm, haloweenCharm;
    std::vector<engine::Ref<engine::GameObject>> background, haloweenBackground;
    engine::Ref<engine::GameObject> slider, sliderHalloween;

    void Awake() override { get = this; }
    void Start() override;
    engine::WireList ExpectedWires() const override;

    void LevelSelector();
    // Hands the two-thread bracelet to the hook and bend steps and drops the spare one.
    void BraceletSelector();

  private:
    void UseTwoThreads();
    void SetUpHalloweenLook();
    void SetUpForDay();
};
