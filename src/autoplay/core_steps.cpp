/*
 * Supplies three plan steps and the factories that build them. RegisterCoreSteps ties each step
 * name to a factory, which checks the arguments and returns either a step or null with the reason
 * in error. A built step is then polled through Tick, which answers Running until its condition
 * holds and Done after that.
 */
#include "autoplay/core_steps.h"

#include <charconv>
#include <cmath>

#include "autoplay/autoplay.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "flow/game_start_once.h"
#include "flow/scene_map.h"

namespace autoplay {
namespace {

// From the splash to the shop, until the opening sequence has finished.
class LaunchStep : public AutoplayStep {
  public:
    StepStatus Tick() override {
        const bool inShop = engine::Engine::Current().activeSceneIndex() == scenes::kShop;
        // Instance is tested before it is read, so a missing object counts as not opened yet.
        const bool opened = GameStartOnce::Instance && GameStartOnce::Instance->gameStartChanges;
        return inShop && opened ? StepStatus::Done : StepStatus::Running;
    }
    float TimeoutSeconds() const override { return 30.0f; }
    std::string Waiting() const override { return "the shop's opening sequence did not finish"; }
};

class WaitStep : public AutoplayStep {
  public:
    explicit WaitStep(double seconds) : seconds_(seconds) {}
    StepStatus Tick() override {
        // The deadline is set on the first tick, not in the constructor, so time spent before this
        // step runs does not count. First ticked at 10.0, wait:1.5 ends at 11.5.
        if (until_ < 0.0) until_ = engine::Time::timeAsDouble() + seconds_;
        return engine::Time::timeAsDouble() >= until_ ? StepStatus::Done : StepStatus::Running;
    }
    // The limit grows with the request: wait:100 gets 160 s.
    float TimeoutSeconds() const override { return static_cast<float>(seconds_) + 60.0f; }
    std::string Waiting() const override { return "game time stood still"; }

  private:
    double seconds_;
    double until_ = -1.0;
};

class QuitStep : public AutoplayStep {
  public:
    StepStatus Tick() override {
        engine::Engine::Current().RequestQuit(0);
        return StepStatus::Done;
    }
};

bool ParseSeconds(const std::string& text, double* out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, *out);
    // The whole text must be a number, so 1.5s fails at the s. from_chars also reads inf and nan,
    // which isfinite turns away.
    return ec == std::errc() && ptr == end && std::isfinite(*out) && *out >= 0.0;
}

std::unique_ptr<AutoplayStep> MakeLaunch(const StepArgs& args, std::string* error) {
    if (!args.empty()) {
        *error = "launch takes no argument";
        return nullptr;
    }
    return std::make_unique<LaunchStep>();
}

std::unique_ptr<AutoplayStep> MakeWait(const StepArgs& args, std::string* error) {
    double seconds = 0.0;
    if (args.size() != 1 || !ParseSeconds(args[0], &seconds)) {
        *error = "wait needs a number of seconds, e.g. wait:1.5";
        return nullptr;
    }
    return std::make_unique<WaitStep>(seconds);
}

std::unique_ptr<AutoplayStep> MakeQuit(const StepArgs& args, std::string* error) {
    if (!args.empty()) {
        *error = "quit takes no argument";
        return nullptr;
    }
    return std::make_unique<QuitStep>();
}

}  // namespace

void RegisterCoreSteps() {
    RegisterStep("launch", MakeLaunch);
    RegisterStep("wait", MakeWait);
    RegisterStep("quit", MakeQuit);
}

}  // namespace autoplay
