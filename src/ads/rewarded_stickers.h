// Locked stickers of the crafting modes, opened for good by a rewarded video.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "engine/behaviour.h"
#include "engine/ref.h"

class AdManager;

class RewardedStickers : public engine::Behaviour {
  public:
    static inline engine::Ref<RewardedStickers> get;

    std::int32_t sweetSticker = 0;
    std::int32_t lipSticker = 0;
    std::int32_t gogglesSticker = 0;
    std::int32_t catSticker = 0;

    engine::Ref<engine::GameObject> sweetStickerObject1, sweetStickerObject2;
    engine::Ref<engine::GameObject> lipStickerObject1, lipStickerObject2;
    engine::Ref<engine::GameObject> gogglesStickerObject1, gogglesStickerObject2;
    engine::Ref<engine::GameObject> catStickerObject1, catStickerObject2;

    void Awake() override { get = this; }
    void Start() override { UnlockHooks(); }

    void UnlocksweetSticker();
    void UnlocklipSticker();
    void UnlockgogglesSticker();
    void UnlockcatSticker();

    // Re-reads every sticker key and hides the lock objects of the unlocked ones.
    void UnlockHooks();

  private:
    struct Item;
    static const Item kItems[4];
};
