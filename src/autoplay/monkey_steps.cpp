#include "autoplay/monkey_steps.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "autoplay/autoplay.h"
#include "autoplay/frame_watchdog.h"
#include "autoplay/pointer_actions.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/physics/collider.h"
#include "engine/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_event_data.h"
#include "platform/services.h"

namespace autoplay {
namespace {

using engine::PointerEvent;

// One tick of a gesture: an event to queue, or nothing (the finger stays where it is).
using Beat = std::optional<PointerEvent>;

class MonkeyStep : public AutoplayStep {
  public:
    MonkeyStep(std::uint64_t seed, long events) : random_(seed), left_(events) {}

    StepStatus Tick() override {
        // Started on the first tick: the steps before this one have their own timeouts.
        if (!watchdog_) watchdog_ = std::make_unique<FrameWatchdog>();
        watchdog_->Fed();
        scenes_.insert(engine::Engine::Current().activeSceneIndex());
        if (beats_.empty()) {
            if (left_ <= 0) return Finish();
            PlanGesture();
        }
        const Beat beat = beats_.front();
        beats_.pop_front();
        if (beat) {
            engine::Input::Queue(*beat);
            --left_;
            ++sent_;
        }
        return StepStatus::Running;
    }
    // Gestures last a few ticks each; a frame that never returns is the watchdog's.
    float TimeoutSeconds() const override { return 1e9f; }

  private:
    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

    engine::Vec2 AnyPoint() {
        return {static_cast<float>(Below(std::max(1, engine::Screen::width()))),
                static_cast<float>(Below(std::max(1, engine::Screen::height())))};
    }

    // A shown thing that answers a press: an interface element with a handler (a button, a
    // draggable panel item) or a scene object with a collider; any point when there is none.
    engine::Vec2 PressablePoint() {
        std::vector<engine::Vec2> points;
        for (engine::Component* c : engine::FindObjectsOfType<engine::Component>()) {
            const auto* button = dynamic_cast<const engine::Button*>(c);
            const bool answers = (button != nullptr && button->interactable) ||
                                 (button == nullptr && dynamic_cast<engine::PointerHandler*>(c)) ||
                                 dynamic_cast<engine::Collider*>(c) != nullptr;
            if (!answers) continue;
            if (auto point = ScreenPointOf(c->gameObject()); point && OnScreen(*point))
                points.push_back(*point);
        }
        if (points.empty()) return AnyPoint();
        return points[static_cast<std::size_t>(Below(static_cast<int>(points.size())))];
    }

    static bool OnScreen(engine::Vec2 p) {
        return p.x >= 0.0f && p.y >= 0.0f && p.x < static_cast<float>(engine::Screen::width()) &&
               p.y < static_cast<float>(engine::Screen::height());
    }

    void Add(PointerEvent::Type type, engine::Vec2 at) {
        beats_.push_back(PointerEvent{type, at, 0});
    }

    // Every gesture fits in what is left to send, so a run sends exactly N events.
    void PlanGesture() {
        if (left_ < 2) {  // room for one event: the finger passes over the screen
            Add(PointerEvent::Type::Move, AnyPoint());
            return;
        }
        const int kind = Below(8);
        // Half the gestures start on the interface, so the monkey moves on through the scenes.
        const engine::Vec2 from = kind < 4 ? PressablePoint() : AnyPoint();
        Add(PointerEvent::Type::Down, from);
        if (kind % 4 == 2) {  // a drag
            const engine::Vec2 to = AnyPoint();
            const int moves = static_cast<int>(std::min<long>(2 + Below(20), left_ - 2));
            for (int i = 1; i <= moves; ++i)
                Add(PointerEvent::Type::Move, from + (to - from) * (static_cast<float>(i) / moves));
            Add(PointerEvent::Type::Up, to);
        } else if (kind % 4 == 3) {  // a long press
            for (int i = Below(90); i > 0; --i) beats_.push_back(std::nullopt);
            Add(PointerEvent::Type::Up, from);
        } else {  // a tap
            Add(PointerEvent::Type::Up, from);
        }
    }

    StepStatus Finish() {
        // The steps after this one keep their own timeouts, and may take longer than 5 s.
        watchdog_.reset();
        std::string scenes;
        for (int scene : scenes_) scenes += " " + std::to_string(scene);
        platform::LogInfo("monkey: " + std::to_string(sent_) + " events in scenes" + scenes);
        return StepStatus::Done;
    }

    std::mt19937_64 random_;
    long left_;
    long sent_ = 0;
    std::deque<Beat> beats_;
    std::set<int> scenes_;
    std::unique_ptr<FrameWatchdog> watchdog_;
};

bool ParseCount(const std::string& text, std::uint64_t* out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, *out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

std::unique_ptr<AutoplayStep> MakeMonkey(const StepArgs& args, std::string* error) {
    std::uint64_t seed = 0, events = 0;
    if (args.size() != 2 || !ParseCount(args[0], &seed) || !ParseCount(args[1], &events) ||
        events < 1 || events > 100'000'000) {
        *error = "monkey needs a seed and a number of events, e.g. monkey:7:10000";
        return nullptr;
    }
    return std::make_unique<MonkeyStep>(seed, static_cast<long>(events));
}

}  // namespace

void RegisterMonkeySteps() {
    RegisterStep("monkey", MakeMonkey);
}

}  // namespace autoplay
