/*
 * Does for four stickers what RewardedCharms does for charms: a button method raises one AdManager
 * flag and shows the video, and UnlockHooks later reads the stored keys and hides the locks.
 * Nothing is unlocked by the request itself, so the key must be stored before UnlockHooks can show
 * a change.
 */
#include "ads/rewarded_stickers.h"

#include <initializer_list>
#include <vector>

#include "ads/ad_manager.h"
#include "ads/rewarded_request.h"
#include "flow/saved_keys.h"
#include "platform/preferences.h"
#include "platform/services.h"

struct RewardedStickers::Item {
    std::int32_t RewardedStickers::*copy;
    std::string_view key;
    std::vector<engine::Ref<engine::GameObject> RewardedStickers::*> locks;
};

// Each row joins a sticker's field, key and two lock objects. The array size must match the rows,
// because a missing one would leave null member pointers for the loop to follow.
const RewardedStickers::Item RewardedStickers::kItems[4] = {
    {&RewardedStickers::sweetSticker,
     keys::SweetSticker,
     {&RewardedStickers::sweetStickerObject1, &RewardedStickers::sweetStickerObject2}},
    {&RewardedStickers::lipSticker,
     keys::LipSticker,
     {&RewardedStickers::lipStickerObject1, &RewardedStickers::lipStickerObject2}},
    {&RewardedStickers::gogglesSticker,
     keys::GogglesSticker,
     {&RewardedStickers::gogglesStickerObject1, &RewardedStickers::gogglesStickerObject2}},
    {&RewardedStickers::catSticker,
     keys::CatSticker,
     {&RewardedStickers::catStickerObject1, &RewardedStickers::catStickerObject2}},
};

void RewardedStickers::UnlockHooks() {
    for (const Item& item : kItems) {
        // The field is refreshed for locked stickers too; only the hiding below depends on the
        // unlock test.
        this->*item.copy = platform::Prefs().GetInt(item.key);
        if (!keys::IsUnlocked(this->*item.copy)) continue;
        for (auto lock : item.locks)
            if (const auto& object = this->*lock) object->SetActive(false);
    }
}

// Each of the four request methods lists the other three stickers, so one sticker flag at most
// stays raised. A fifth sticker has to be added to every list.
void RewardedStickers::UnlocksweetSticker() {
    RequestRewardedItem(&AdManager::unlockSweetSticker,
                        {&AdManager::unlockLipSticker, &AdManager::unlockGogglesSticker,
                         &AdManager::unlockCatSticker});
}

void RewardedStickers::UnlocklipSticker() {
    RequestRewardedItem(&AdManager::unlockLipSticker,
                        {&AdManager::unlockSweetSticker, &AdManager::unlockGogglesSticker,
                         &AdManager::unlockCatSticker});
}

void RewardedStickers::UnlockgogglesSticker() {
    RequestRewardedItem(&AdManager::unlockGogglesSticker,
                        {&AdManager::unlockSweetSticker, &AdManager::unlockLipSticker,
                         &AdManager::unlockCatSticker});
}

void RewardedStickers::UnlockcatSticker() {
    RequestRewardedItem(&AdManager::unlockCatSticker,
                        {&AdManager::unlockSweetSticker, &AdManager::unlockLipSticker,
                         &AdManager::unlockGogglesSticker});
}
