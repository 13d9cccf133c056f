// The gift box panel: eight wrappings, box 1 always open, boxes 2 and 3 for cash and 4 to 8 for
// a video.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/text.h"

// Gives out the per-box fields by number, so that the logic is written once for all boxes. The
// public numbered methods take no arguments and pass a fixed box number to the private workers.
// Selecting and buying finish within the call, whereas a video unlock comes in two halves: a
// request, and later the callback that opens the box.
class GiftBox : public engine::Behaviour {
  public:
    // Refers to the panel whose Awake ran last and is unset before that, so test it before use.
    static inline engine::Ref<GiftBox> get;

    engine::Ref<engine::GameObject> giftbox1, giftbox2, giftbox3, giftbox4, giftbox5, giftbox6,
        giftbox7, giftbox8;
    // Copies of the saved values, loaded by Start and changed together with them when a box is
    // unlocked.
    std::int32_t unlockGiftbox2 = 0, unlockGiftbox3 = 0, unlockGiftbox4 = 0, unlockGiftbox5 = 0,
                 unlockGiftbox6 = 0, unlockGiftbox7 = 0, unlockGiftbox8 = 0;
    engine::Ref<engine::GameObject> lock2, lock3, lock4, lock5, lock6, lock7, lock8;
    engine::Ref<engine::GameObject> lock2UI, lock3UI, lock4UI, lock5UI, lock6UI, lock7UI, lock8UI;
    // Overwritten from the saved cash on every Update, so changing this field alone does not
    // change the player's money.
    std::int32_t mycash = 0;
    engine::Ref<engine::Text> mycashText;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> particle;
    engine::Ref<engine::GameObject> hand;
    std::int32_t currentLevel = 0;

    // Prices are in the same whole dollars as mycash: 2500 buys box 2 and leaves 1500, too little
    // for box 3.
    static constexpr std::int32_t kBox2Price = 1000;
    static constexpr std::int32_t kBox3Price = 2000;

    void Awake() override { get = this; }
    void Start() override;
    void Update() override;

    // Harmless on a locked box: Select returns before it changes the models or the next button.
    void SelectGiftbox1() { Select(1); }
    void SelectGiftbox2() { Select(2); }
    void SelectGiftbox3() { Select(3); }
    void SelectGiftbox4() { Select(4); }
    void SelectGiftbox5() { Select(5); }
    void SelectGiftbox6() { Select(6); }
    void SelectGiftbox7() { Select(7); }
    void SelectGiftbox8() { Select(8); }
    void UnlockGiftBox2() { BuyWithCash(2, kBox2Price); }
    void UnlockGiftBox3() { BuyWithCash(3, kBox3Price); }
    // These five only ask for a video; the box stays closed until its callback below is called.
    void UnlockGiftBox4() { AskForVideo(4); }
    void UnlockGiftBox5() { AskForVideo(5); }
    void UnlockGiftBox6() { AskForVideo(6); }
    void UnlockGiftBox7() { AskForVideo(7); }
    void UnlockGiftBox8() { AskForVideo(8); }
    // The callbacks save the unlock and select the box without any test of their own, so call one
    // only when its reward is due.
    void UnlockGiftBox4Callback() { UnlockByVideo(4); }
    void UnlockGiftBox5Callback() { UnlockByVideo(5); }
    void UnlockGiftBox6Callback() { UnlockByVideo(6); }
    void UnlockGiftBox7Callback() { UnlockByVideo(7); }
    void UnlockGiftBox8Callback() { UnlockByVideo(8); }
    // Switches on every box's animator; the box shown plays its wrapping.
    void StartAnimation();

    bool IsOpen(int box) const;
    // Box N's model, lock, button lock and unlock value (boxes 2 to 8 for the last three).
    engine::Ref<engine::GameObject>& Box(int box);
    engine::Ref<engine::GameObject>& Lock(int box);
    engine::Ref<engine::GameObject>& LockUI(int box);
    std::int32_t& UnlockValue(int box);

  private:
    void Select(int box);
    void BuyWithCash(int box, std::int32_t price);
    void AskForVideo(int box);
    void UnlockByVideo(int box);
    void MarkUnlocked(int box);
};
