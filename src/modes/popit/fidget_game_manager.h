// The pop-it scene's director: the day and its notices, the toy pair on offer, the chosen toy and
// its bubble count, and after the last pop the end animations, the show-off, its pictures and the
// completion of the level.
#pragma once
#include <cstdint>

#include "engine/animator.h"
#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/text.h"
#include "engine/wires.h"
#include "modes/popit/fidget_toys.h"

// Keeps the run's state in public fields that other behaviours write: a popped bubble raises
// counter, and the toy choice sets fidgetType and then isSelectionDone. Progress goes one way, as
// no method here clears the latches, counter or deltaTime, so a new run needs a fresh instance.
class FidgetGameManager : public engine::Behaviour {
  public:
    static inline engine::Ref<FidgetGameManager> get;
    // Seconds after the last pop. They must stay in ascending order so that the pictures fall
    // between the show-off and the win screen.
    static constexpr float kShowOffAt = 4.0f, kPicturesAt = 11.5f, kCompleteAt = 14.0f;
    static constexpr std::int32_t kCharmDay = 6, kStickerDay = 11;

    std::int32_t counter = 0;
    // Pops needed to end the level, filled in by ShowChosenToy. While it is 0, as before a choice,
    // the end cannot begin.
    std::int32_t pearlPop = 0;
    // 1 takes the pair's cool toy; any other value counts as the simple one.
    std::int32_t fidgetType = 0;
    bool isSelectionDone = false;
    std::int32_t currentPopitIndex = 0;
    std::int32_t currentLevel = 0;
    engine::Ref<engine::GameObject> unicornFidget, iceCreamFidget, squareFidget, cupCakeFidget,
        pineappleFidget, ovalFidget, circleFidget, hexagonFidget, butterflyFidget, heartFidget;
    engine::Ref<engine::GameObject> level2SelectionA, level2SelectionB, level7SelectionA,
        level7SelectionB, level12SelectionA, level12SelectionB, level17SelectionA,
        level17SelectionB, level22SelectionA, level22SelectionB;
    engine::Ref<engine::GameObject> selectionPop;
    engine::Ref<engine::GameObject> hand, taptoPop;
    engine::Ref<engine::Animator> fidgetAnim, cameraAnim;
    engine::Ref<engine::GameObject> showOff, popGame, restart, secondWinScreen;
    engine::Ref<engine::Text> currentLevelText;
    engine::Ref<engine::GameObject> charmUI, stickerUI;
    float deltaTime = 0.0f;
    // One latch per step: once for the toy, once2 for the show-off, once4 for the pictures and
    // once3 for completion, so the numbers do not follow the order in time.
    bool once = false, once2 = false, once3 = false, once4 = false;
    std::int32_t vibrationStatus = 0;

    void Awake() override { get = this; }
    void Start() override;
    void Update() override;
    engine::WireList ExpectedWires() const override;

    void IncreaseCounter() { ++counter; }
    void CloseCharm();
    void CloseStickerUI();
    void NextLevel();

    engine::Ref<engine::GameObject>& ToyObject(popit::Toy toy);

  private:
    void ShowPairPictures();
    void ShowChosenToy();
    void RunEnd();
};
