/*
 * Connects a component to the current world: a change of the enabled flag goes to Activate or
 * Deactivate, while coroutines and delayed calls go to the world's scheduler with this behaviour
 * as their owner.
 */
#include "engine/behaviour.h"

#include "engine/time.h"
#include "engine/world.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the world is told, so isActiveAndEnabled already gives the new answer inside
    // Activate and Deactivate.
    enabled_ = enabled;
    if (enabled) CurrentWorld().Activate(*this);
    else CurrentWorld().Deactivate(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // An inactive object cannot run routines, nor can one being torn down.
    if (destroyed || gameObject().destroying || !gameObject().activeInHierarchy()) return {};
    return CurrentWorld().scheduler().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) { CurrentWorld().scheduler().Stop(handle); }

void Behaviour::StopAllCoroutines() { CurrentWorld().scheduler().StopAllOf(*this); }

void Behaviour::Invoke(std::function<void()> fn, float delaySeconds) {
    // The scheduler takes an absolute time: a delay of 2 asked for at 10.5 falls due at 12.5.
    CurrentWorld().scheduler().Invoke(*this, std::move(fn), Time::timeAsDouble() + delaySeconds);
}

void Behaviour::CancelInvoke() { CurrentWorld().scheduler().CancelInvokes(*this); }

}  // namespace engine
