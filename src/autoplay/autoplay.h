// The scripted player: runs a comma-separated plan of steps ("launch,wait:1,quit") in order.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/autoplay_step.h"

namespace autoplay {

// Makes a step word known to every later Parse.
void RegisterStep(std::string word, StepFactory factory);

class Autoplay {
  public:
    // Null with *error set for an unknown step or bad arguments.
    static std::unique_ptr<Autoplay> Parse(std::string_view plan, std::string* error);

    // Drives the current step; call once per tick before the engine ticks.
    void Tick();
    bool Finished() const { return current_ >= steps_.size(); }
    bool Failed() const { return failure_.has_value(); }
    // One line naming the step that could not be done.
    const std::string& FailureLine() const { return *failure_; }

  private:
    struct Planned {
        std::string text;
        std::unique_ptr<AutoplayStep> step;
    };
    std::vector<Planned> steps_;
    std::size_t current_ = 0;
    double stepStartedAt_ = -1.0;
    std::optional<std::string> failure_;
};

}  // namespace autoplay
