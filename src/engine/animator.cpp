/*
 * Runs a small state machine over named clips. Advance picks the state first, then moves the time
 * on, poses the transform and fires the events passed. The time is not wrapped here; a looping
 * clip does that itself.
 */
#include "engine/animator.h"

#include "engine/animation_system.h"

namespace engine {

Animator::Animator() {
    AnimationSystem::Enrol(*this);
}

void Animator::AddState(std::string name, AnimationClip clip) {
    // The first state added becomes the default unless one was already set.
    if (default_.empty()) default_ = name;
    states_[name] = std::move(clip);
}

void Animator::SetDefaultState(std::string_view name) {
    default_ = std::string(name);
}

bool Animator::HasState(std::string_view name) const {
    return states_.find(name) != states_.end();
}

void Animator::Play(std::string_view state) {
    // An unknown name leaves the current state playing, so a default may be named before its state
    // is added.
    if (!HasState(state)) return;
    current_ = std::string(state);
    time_ = 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    // A bool never set reads false, so a transition waiting for false can be taken at once.
    return it != bools_.end() && it->second;
}

float Animator::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

void Animator::AddTransition(std::string from, std::string to, std::string boolName, bool value) {
    transitions_.push_back({std::move(from), std::move(to), std::move(boolName), value});
}

const Animator::Transition* Animator::ReadyTransition() const {
    for (const Transition& t : transitions_) {
        if (!t.from.empty() && t.from != current_) continue;
        if (t.to == current_ || !HasState(t.to)) continue;
        if (GetBool(t.boolName) == t.value) return &t;
    }
    return nullptr;
}

void Animator::OnEnable() {
    if (current_.empty() && !default_.empty()) Play(default_);
}

void Animator::Advance(float deltaSeconds) {
    // States added after the animator was enabled still start in the default one.
    if (current_.empty() && !default_.empty()) Play(default_);
    if (const Transition* t = ReadyTransition()) Play(t->to);
    auto it = states_.find(current_);
    if (it == states_.end()) return;
    // After a Play this is 0, so the new clip's time 0 events fire too.
    const float before = time_;
    time_ += deltaSeconds * speed;
    it->second.Sample(transform(), time_);
    // Comes last, so callbacks see the new pose and a Play made by one keeps its reset time.
    it->second.FireEvents(before, time_);
}

}  // namespace engine
