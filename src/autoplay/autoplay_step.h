// One step of a scripted-player plan. A step acts only through pointer input, like a person.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace autoplay {

enum class StepStatus { Running, Done, Failed };

class AutoplayStep {
  public:
    virtual ~AutoplayStep() = default;
    // Called once per tick, before the engine's tick, until it returns Done or Failed.
    virtual StepStatus Tick() = 0;
    // Unscaled seconds the step may take before the plan fails.
    virtual float TimeoutSeconds() const { return 60.0f; }
    // Why the step failed or what it was waiting for, for the one-line reason.
    virtual std::string Waiting() const { return "timed out"; }
};

using StepArgs = std::vector<std::string>;
// Returns null with *error set when the arguments are wrong.
// A step argument of one or two digits from `low` to `high`, read into `out`.
inline bool NumberIn(const std::string& text, int low, int high, int& out) {
    if (text.empty() || text.size() > 2 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = std::stoi(text);
    return out >= low && out <= high;
}

using StepFactory = std::function<std::unique_ptr<AutoplayStep>(const StepArgs&, std::string*)>;

}  // namespace autoplay
