#include "autoplay/autoplay.h"

#include <array>
#include <map>

#include "autoplay/beads_steps.h"
#include "autoplay/core_steps.h"
#include "autoplay/monkey_steps.h"
#include "autoplay/popit_steps.h"
#include "autoplay/runner_steps.h"
#include "autoplay/scoobie_steps.h"
#include "autoplay/shop_steps.h"
#include "autoplay/thread_steps.h"
#include "autoplay/typing_steps.h"
#include "engine/time.h"

namespace autoplay {
namespace {

std::map<std::string, StepFactory, std::less<>>& Registry() {
    static std::map<std::string, StepFactory, std::less<>> registry;
    return registry;
}

// One line per steps file; each registers its own step words. A new mode's steps file adds its
// line here, e.g. `RegisterBeadsSteps,` from "autoplay/beads_steps.h". The table is spelt out
// because the linker drops a steps file from the static library when only a static object of its
// own would register it, and its words would then be unknown with no error at build time.
constexpr std::array kStepFiles{
    // clang-format off
    RegisterCoreSteps,
    RegisterShopSteps,
    RegisterThreadSteps,
    RegisterBeadsSteps,
    RegisterRunnerSteps,
    RegisterMonkeySteps,
    RegisterTypingSteps,
    RegisterScoobieSteps,
    RegisterPopitSteps,
    // clang-format on
};

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

void RegisterStep(std::string word, StepFactory factory) {
    Registry()[std::move(word)] = std::move(factory);
}

std::unique_ptr<Autoplay> Autoplay::Parse(std::string_view plan, std::string* error) {
    for (auto registerSteps : kStepFiles) registerSteps();
    auto autoplay = std::unique_ptr<Autoplay>(new Autoplay());
    for (const std::string& text : Split(plan, ',')) {
        std::vector<std::string> parts = Split(text, ':');
        auto it = Registry().find(parts.front());
        if (parts.front().empty() || it == Registry().end()) {
            *error = "unknown autoplay step '" + text + "'";
            return nullptr;
        }
        const StepArgs args(parts.begin() + 1, parts.end());
        std::string why;
        auto step = it->second(args, &why);
        if (!step) {
            *error = "bad autoplay step '" + text + "': " + why;
            return nullptr;
        }
        autoplay->steps_.push_back(Planned{text, std::move(step)});
    }
    return autoplay;
}

void Autoplay::Tick() {
    if (Finished() || Failed()) return;
    Planned& planned = steps_[current_];
    const double now = engine::Time::unscaledTime();
    if (stepStartedAt_ < 0.0) stepStartedAt_ = now;
    const StepStatus status = planned.step->Tick();
    if (status == StepStatus::Done) {
        ++current_;
        stepStartedAt_ = -1.0;
        return;
    }
    const bool late = now - stepStartedAt_ > planned.step->TimeoutSeconds();
    if (status == StepStatus::Failed || late)
        failure_ = "autoplay step '" + planned.text + "' failed: " + planned.step->Waiting();
}

}  // namespace autoplay
