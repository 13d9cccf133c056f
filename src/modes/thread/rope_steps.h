// The steps that both thread drags take: the rope of a 1-based index, the ray through the finger,
// and the free end's tie to a nail as its own contact last saw it.
#pragma once
#include <cstdint>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/ref.h"
#include "modes/thread/fixed_point.h"

namespace thread_mode {

// The first, second or third of three wired references; any other index gives the third.
template <typename T>
T* PickOfThree(std::int32_t i, const engine::Ref<T>& a, const engine::Ref<T>& b,
               const engine::Ref<T>& c) {
    return i == 1 ? a.get() : i == 2 ? b.get() : c.get();
}

// Casts from the main camera through a screen point into `ray` and `hit`; false when nothing is
// hit or there is no camera.
inline bool CastThrough(const engine::Vec3& screen, std::uint32_t mask, engine::Ray& ray,
                        engine::RaycastHit& hit) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    ray = camera->ScreenPointToRay(screen);
    return engine::Physics::Raycast(ray, hit, engine::Physics::kInfinity, mask);
}

struct TieState {
    bool nailHit = false;
    bool nail1 = false, nail2 = false, nail3 = false;
};

// The tie state of a thread's free end; false when the end has no FixedPoint.
inline bool ReadTieState(const engine::GameObject* fixedEnd, TieState& out) {
    const FixedPoint* end = fixedEnd ? fixedEnd->GetComponent<FixedPoint>() : nullptr;
    if (!end) return false;
    out = {end->nailHit, end->nail1, end->nail2, end->nail3};
    return true;
}

// Moves `from` the given share of the way to `to`, per tick.
inline void PullToward(engine::GameObject* from, const engine::GameObject* to, float share) {
    if (from && to)
        from->transform().setPosition(
            engine::Lerp(from->transform().position(), to->transform().position(), share));
}

}  // namespace thread_mode
