/*
 * Turns an item's request into AdManager flags, lowering first so own ends raised even if listed.
 */
#include "ads/rewarded_request.h"

void RequestRewardedItem(bool AdManager::*own, std::initializer_list<bool AdManager::*> lowered) {
    AdManager* ads = AdManager::instance.get();
    if (!ads) return;
    for (auto flag : lowered) ads->*flag = false;
    ads->*own = true;
    ads->ShowRewardBasedVideo();
}
