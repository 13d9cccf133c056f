// The tag both the pearls and the finish line look for on the collector.
#pragma once
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace runner_tags {

inline constexpr const char* kPearlCollector = "PearlCollector";

// The collider's own object, or the object of the body it belongs to, is the collector.
inline bool IsCollector(const engine::Collider& other) {
    if (other.gameObject().CompareTag(kPearlCollector)) return true;
    const engine::Rigidbody* body = other.attachedRigidbody();
    return body && body->gameObject().CompareTag(kPearlCollector);
}

}  // namespace runner_tags
