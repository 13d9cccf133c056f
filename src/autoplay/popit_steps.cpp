#include "autoplay/popit_steps.h"

#include <memory>
#include <string>

#include "ads/ad_video_overlay.h"
#include "autoplay/autoplay.h"
#include "autoplay/pointer_actions.h"
#include "autoplay/script.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "flow/scene_map.h"
#include "modes/popit/fidget_game_manager.h"
#include "scenes/popit_names.h"

namespace autoplay {
namespace {

namespace names = scenes::popit_names;
using engine::GameObject;

// Long enough for the scene to load and the choice to show, short of the plan step's limit.
constexpr double kPatience = 20.0;
// The end animations, the show-off and its pictures come before the win screen.
constexpr double kBetweenPresses = 0.1;
constexpr double kEndPatience = FidgetGameManager::kCompleteAt + 6.0;

enum class Way { Simple, Cool, Double };

bool InPopit() {
    return engine::Engine::Current().activeSceneIndex() == scenes::kPopit &&
           FindShown(names::kSelectionPop) != nullptr;
}

std::string BubbleName(int number) {
    return std::string(names::kBubble) + std::to_string(number);
}

// The video may still be loading when the choice first shows: a player taps again a moment later.
Script AskForTheVideo() {
    for (int attempt = 0; attempt < 5; ++attempt) {
        co_await TapWhenShown(names::kCoolVideoButton, 2.0);
        for (float waited = 0.0f; waited < 2.0f; waited += engine::Time::deltaTime()) {
            if (FindShown(kAdVideoScreenName)) co_return true;
            co_await NextTick{};
        }
    }
    co_return Fail("the fancy toy's video never started");
}

// The day 6 and 11 notices lie over the choice.
Script CloseNotices() {
    for (const char* ok : {names::kCharmsOk, names::kStickersOk})
        if (FindShown(ok)) co_await TapWhenShown(ok, 1.0);
    co_return true;
}

Script Choose(bool cool) {
    co_await Until(InPopit, kPatience, "the pop-it scene's toy choice never showed");
    co_await CloseNotices();
    if (cool) {
        co_await AskForTheVideo();
        co_await WatchVideo();
    } else {
        co_await TapWhenShown(names::kSimpleButton, 2.0);
    }
    co_await Until([] { return FindShown(BubbleName(1)) != nullptr; }, 3.0,
                   "no toy showed after the choice");
    co_return true;
}

// Presses the shown toy's bubbles one by one where they show on the screen.
Script PopEveryBubble() {
    for (int number = 1;; ++number) {
        GameObject* bubble = FindShown(BubbleName(number));
        if (!bubble) break;
        const auto at = ScreenPointOf(*bubble);
        if (!at) co_return Fail(BubbleName(number) + " is off the screen");
        co_await TapAt(*at);
        // A finger moving on to the next bubble.
        co_await WaitSeconds(kBetweenPresses);
    }
    co_return true;
}

std::string NeverEnded() {
    const FidgetGameManager* game = FidgetGameManager::get.get();
    if (!game) return "the pop-it director is gone";
    return "popped " + std::to_string(game->counter) + " bubbles of the " +
           std::to_string(game->pearlPop) + " the toy needs, and the level never ended";
}

Script GetPaid(bool doubled) {
    co_await Until([] { return FindShown(names::kWinScreen) != nullptr; }, kEndPatience,
                   NeverEnded());
    if (doubled) {
        co_await TapWhenShown(names::kClaim2xButton, 5.0);
        co_await WatchVideo();
    } else {
        co_await TapWhenShown(names::kNoThanksButton, 6.0);
    }
    co_await Until([] { return engine::Engine::Current().activeSceneIndex() == scenes::kShop; },
                   10.0, "the shop never came back");
    co_return true;
}

Script PlayPopit(Way way) {
    co_await Choose(way == Way::Cool);
    co_await PopEveryBubble();
    co_await GetPaid(way == Way::Double);
    co_return true;
}

std::unique_ptr<AutoplayStep> MakePopit(const StepArgs& args, std::string* error) {
    Way way = Way::Simple;
    if (args.size() == 1 && args[0] == "cool") {
        way = Way::Cool;
    } else if (args.size() == 1 && args[0] == "double") {
        way = Way::Double;
    } else if (!args.empty()) {
        *error = "popit takes nothing, cool or double";
        return nullptr;
    }
    return std::make_unique<ScriptStep>([way] { return PlayPopit(way); }, 120.0f);
}

}  // namespace

void RegisterPopitSteps() {
    RegisterStep("popit", MakePopit);
}

}  // namespace autoplay
