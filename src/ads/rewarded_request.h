// Asks the crafting scene's ad service for a rewarded video for one item: raises the item's
// flag, lowers the listed flags of the same kind (requests for other kinds stay raised) and shows
// the video. Without an ad service nothing happens.
#pragma once
#include <initializer_list>

#include "ads/ad_manager.h"

void RequestRewardedItem(bool AdManager::*own, std::initializer_list<bool AdManager::*> lowered);
