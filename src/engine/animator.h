// Named states, each with an optional clip, plus bool and float parameters. While enabled it plays
// the current state's clip at `speed`; disabling it leaves the pose where the clip left it. Bool
// parameters drive transitions between states, taken as the animator advances.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation_clip.h"
#include "engine/behaviour.h"

namespace engine {

class Animator : public Behaviour {
  public:
    Animator();

    float speed = 1.0f;

    void AddState(std::string name, AnimationClip clip = {});
    // The state played when the animator starts or is enabled without a Play.
    void SetDefaultState(std::string_view name);
    void Play(std::string_view state);
    std::string currentState() const { return current_; }
    float stateTime() const { return time_; }
    bool HasState(std::string_view name) const;

    void SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    float GetFloat(std::string_view name) const;

    // While in `from` (any state when empty) and bool `boolName` reads `value`, the next Advance
    // plays `to` from its start. Checked in the order added, at most one per Advance; one into
    // the current state is passed over, so it does not restart it.
    void AddTransition(std::string from, std::string to, std::string boolName, bool value = true);

    // Called by the animation system once per tick.
    void Advance(float deltaSeconds);

    void OnEnable() override;

  private:
    struct Transition {
        std::string from;
        std::string to;
        std::string boolName;
        bool value = true;
    };
    const Transition* ReadyTransition() const;

    std::vector<Transition> transitions_;
    std::map<std::string, AnimationClip, std::less<>> states_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::string default_;
    std::string current_;
    float time_ = 0.0f;
};

}  // namespace engine
