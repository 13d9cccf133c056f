#include "engine/animation_system.h"

#include <vector>

#include "engine/animator.h"
#include "engine/time.h"

namespace engine {
namespace {

// In creation order; handles of destroyed animators read empty and are swept.
std::vector<Ref<Animator>>& Enrolled() {
    static std::vector<Ref<Animator>> animators;
    return animators;
}

void SweepDestroyed(std::vector<Ref<Animator>>& animators) {
    std::erase_if(animators, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace

void AnimationSystem::Enrol(Animator& animator) {
    auto& animators = Enrolled();
    // Sweep before growing, so the list stays small even when no system runs.
    if (animators.size() == animators.capacity()) SweepDestroyed(animators);
    animators.emplace_back(&animator);
}

void AnimationSystem::Animate() {
    const float dt = Time::deltaTime();
    auto& animators = Enrolled();
    // By index: an animation event may create animators, which are appended.
    const std::size_t count = animators.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* a = animators[i].get();
        if (a && a->started && a->enableCalled) a->Advance(dt);
    }
    SweepDestroyed(animators);
}

}  // namespace engine
