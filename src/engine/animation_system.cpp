#include "engine/animation_system.h"

#include "engine/animator.h"
#include "engine/time.h"

namespace engine {

void AnimationSystem::Animate() {
    const float dt = Time::deltaTime();
    CurrentWorld().ForEachBehaviour([dt](Behaviour& b) {
        if (!b.started || !b.enableCalled) return;
        if (auto* animator = dynamic_cast<Animator*>(&b)) animator->Advance(dt);
    });
}

}  // namespace engine
