#include "autoplay/runner_steps.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ads/ad_video_overlay.h"
#include "autoplay/autoplay.h"
#include "autoplay/pointer_actions.h"
#include "autoplay/script.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "flow/scene_map.h"
#include "modes/runner/collector_movment.h"
#include "modes/runner/finish_line.h"
#include "modes/runner/mini_game_ui_manager.h"
#include "modes/runner/pearl_move_up.h"
#include "scenes/runner_names.h"

namespace autoplay {
namespace {

namespace names = scenes::runner_names;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr double kPatience = 20.0;

// How the run should end and how the player leaves its result.
enum class Ending { Win, WinDoubled, FailRetry, FailSkip };

struct Plan {
    bool cool = false;
    Ending ending = Ending::Win;
};

bool Wins(Ending e) {
    return e == Ending::Win || e == Ending::WinDoubled;
}

bool InRunner() {
    return engine::Engine::Current().activeSceneIndex() == scenes::kRunner &&
           MiniGameUIManager::get && CollectorMovment::get;
}

std::int32_t Caught() {
    return MiniGameUIManager::get ? MiniGameUIManager::get->pearlCollected : 0;
}

// --- reading the track as a player reads it ---

// A lane is a line of pearls at one x; the sparse one is the lane with the fewest pearls.
float SparseLaneX() {
    std::map<int, int> perLane;
    for (const PearlMoveUp* pearl : engine::FindObjectsOfType<PearlMoveUp>())
        ++perLane[static_cast<int>(std::lround(pearl->transform().position().x * 10.0f))];
    int fewest = -1;
    float x = 0.0f;
    for (const auto& [lane, count] : perLane)
        if (fewest < 0 || count < fewest) fewest = count, x = static_cast<float>(lane) / 10.0f;
    return x;
}

// The x of the nearest pearl still lying ahead of the collector, outside the sparse lane.
std::optional<float> NextPearlX(float collectorZ, float sparseX) {
    std::optional<float> x;
    float nearest = 0.0f;
    for (const PearlMoveUp* pearl : engine::FindObjectsOfType<PearlMoveUp>()) {
        const Vec3 at = pearl->transform().position();
        if (pearl->collected() || at.z < collectorZ - 0.4f || std::abs(at.x - sparseX) < 0.5f)
            continue;
        if (!x || at.z < nearest) nearest = at.z, x = at.x;
    }
    return x;
}

// --- steering ---

// The finger holds the screen and slides so that the cart heads for the wanted x: the cart goes
// 1.7 times as far as the finger, in screen terms at the cart's depth.
struct Hold {
    Vec2 press;
    Vec3 cartAtPress;

    Vec2 FingerFor(float wantedX) const {
        const engine::Camera* camera = engine::Camera::main();
        if (!camera) return press;
        const Vec3 want(wantedX, cartAtPress.y, cartAtPress.z);
        const float dx =
            camera->WorldToScreenPoint(want).x - camera->WorldToScreenPoint(cartAtPress).x;
        const float x = std::clamp(press.x + dx / CollectorMovment::kFingerGain, 1.0f,
                                   static_cast<float>(engine::Screen::width() - 1));
        return Vec2(x, press.y);
    }
};

GameObject* Cart() {
    return GameObject::Find(names::kCollector);
}

Script SteerToTheFinish(Ending ending) {
    GameObject* cart = Cart();
    if (!cart) co_return Fail("the collector is not on the track");
    // Low on the screen, clear of the meter and of the guide's words.
    const Hold hold{Vec2(static_cast<float>(engine::Screen::width()) * 0.5f, 330.0f),
                    cart->transform().position()};
    const float sparseX = SparseLaneX();
    engine::Input::Queue({engine::PointerEvent::Type::Down, hold.press, 0});
    co_await NextTick{};
    SetWaiting("the collector never reached the finish");
    for (;;) {
        if (!InRunner()) co_return Fail("the runner closed during the run");
        if (FinishLine::get && FinishLine::get->reachedEnd) break;
        const float cartZ = Cart() ? Cart()->transform().position().z : hold.cartAtPress.z;
        const std::optional<float> next = NextPearlX(cartZ, sparseX);
        const float wanted = Wins(ending) ? next.value_or(hold.cartAtPress.x) : sparseX;
        engine::Input::Queue({engine::PointerEvent::Type::Move, hold.FingerFor(wanted), 0});
        co_await NextTick{};
    }
    engine::Input::Queue({engine::PointerEvent::Type::Up, hold.FingerFor(sparseX), 0});
    co_await NextTick{};
    co_return true;
}

// --- before and after the run ---

Script CloseNotices() {
    for (const char* ok : {names::kCharmsOk, names::kStickersOk})
        if (FindShown(ok)) co_await TapWhenShown(ok, 1.0);
    co_return true;
}

bool ChoiceMade() {
    return FindShown(names::kSelectionUI) == nullptr;
}

bool VideoShown() {
    return FindShown(kAdVideoScreenName) != nullptr;
}

// The fancy style's video may still be loading: like a person, the player taps again. A slow
// frame rate can see the whole video play and close itself between two looks.
Script AskForTheCoolVideo() {
    for (int attempt = 0; attempt < 10; ++attempt) {
        co_await TapWhenShown(names::kCoolVideoButton, 2.0);
        for (int look = 0; look < 90 && !ChoiceMade() && !VideoShown(); ++look) co_await NextTick{};
        if (VideoShown()) {
            co_await WatchVideo();
            co_return true;
        }
        if (ChoiceMade()) co_return true;
    }
    co_return Fail("the fancy pearls' video never started");
}

Script ChooseStyle(bool cool) {
    co_await Until([] { return FindShown(names::kSelectionUI) != nullptr; }, kPatience,
                   "the pearl style choice never showed");
    co_await CloseNotices();
    if (cool)
        co_await AskForTheCoolVideo();
    else
        co_await TapWhenShown(names::kSimpleButton, 2.0);
    co_await Until(ChoiceMade, 5.0, "the pearl style choice stayed open");
    co_return true;
}

bool InTheShop() {
    return engine::Engine::Current().activeSceneIndex() == scenes::kShop;
}

Script GetPaid(bool doubled) {
    co_await Until([] { return FindShown(names::kWinScreen) != nullptr; }, kPatience,
                   "the win screen never showed");
    if (doubled) {
        co_await TapWhenShown(names::kClaim2xButton, 5.0);
        co_await WatchVideo();
    } else {
        co_await TapWhenShown(names::kNoThanksButton, 6.0);
    }
    co_await Until(InTheShop, 10.0, "the shop never came back");
    co_return true;
}

// Waits for the run's result: the show-off of a win or the fail screen.
Script AwaitResult() {
    co_await Until([] { return FindShown(names::kShowOff) || FindShown(names::kFailSceneUI); }, 5.0,
                   "neither the show-off nor the fail screen came after the finish");
    co_return true;
}

Script LeaveTheFailScreen(bool skip) {
    co_await TapWhenShown(skip ? names::kSkipButton : names::kRetryButton, 2.0);
    // The reload brings a fresh run, which opens with the style choice again.
    co_await Until([] { return FindShown(names::kFailSceneUI) == nullptr; }, 5.0,
                   "the fail screen stayed");
    co_await Until([] { return InRunner() && FindShown(names::kSelectionUI); }, 10.0,
                   "the style choice never came back");
    co_return true;
}

Script PlayRunner(Plan plan) {
    co_await Until(InRunner, kPatience, "the runner never opened");
    co_await ChooseStyle(plan.cool);
    co_await SteerToTheFinish(plan.ending);
    co_await AwaitResult();
    const bool won = FindShown(names::kShowOff) != nullptr;
    const std::string count = std::to_string(Caught());
    if (Wins(plan.ending) && !won) co_return Fail("the run was lost with " + count + " pearls");
    if (!Wins(plan.ending) && won) co_return Fail("the run was won with " + count + " pearls");
    if (Wins(plan.ending))
        co_await GetPaid(plan.ending == Ending::WinDoubled);
    else
        co_await LeaveTheFailScreen(plan.ending == Ending::FailSkip);
    co_return true;
}

std::unique_ptr<AutoplayStep> MakeRunner(const StepArgs& args, std::string* error) {
    const std::string joined = args.empty()       ? ""
                               : args.size() == 1 ? args[0]
                                                  : args[0] + ":" + args[1];
    static const std::map<std::string, Plan, std::less<>> kPlans{
        {"", {false, Ending::Win}},
        {"cool", {true, Ending::Win}},
        {"double", {false, Ending::WinDoubled}},
        {"fail", {false, Ending::FailRetry}},
        {"fail:skip", {false, Ending::FailSkip}},
    };
    const auto it = args.size() <= 2 ? kPlans.find(joined) : kPlans.end();
    if (it == kPlans.end()) {
        *error = "runner takes nothing, cool, double, fail or fail:skip";
        return nullptr;
    }
    const Plan plan = it->second;
    return std::make_unique<ScriptStep>([plan] { return PlayRunner(plan); }, 180.0f);
}

}  // namespace

void RegisterRunnerSteps() {
    RegisterStep("runner", MakeRunner);
}

}  // namespace autoplay
