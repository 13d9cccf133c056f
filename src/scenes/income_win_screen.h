// The win screen that the pop-it and runner scenes share after their show-off: the bracelet's new
// showcase picture, what the customer pays, the double-pay video and the plain way out, and the
// cash counting up before the shop returns.
#pragma once
#include <string>
#include <vector>

#include "engine/game_object.h"

class AdManager;

namespace scenes {

struct IncomeWinScreen {
    const char* screenName;
    const char* claim2xName;
    const char* noThanksName;
    std::vector<std::string> titles;  // the cheers the income panel picks from
};

// Builds it hidden on its own canvas and returns the screen for the director to show.
engine::GameObject* BuildIncomeWinScreen(AdManager& ads, const IncomeWinScreen& spec);

}  // namespace scenes
