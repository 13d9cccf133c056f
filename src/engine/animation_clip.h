// Keyframe clips written in code: tracks on a target transform's local pose, and events that call
// an operation with a text message at a time.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Transform;

template <typename V>
struct Key {
    float time = 0.0f;
    V value{};
};

struct TransformTrack {
    Ref<Transform> target;  // empty: the animated object itself
    std::vector<Key<Vec3>> position;
    std::vector<Key<Quat>> rotation;
    std::vector<Key<Vec3>> scale;
};

struct AnimationEvent {
    float time = 0.0f;
    std::function<void(const std::string&)> call;
    std::string message;
};

struct AnimationClip {
    std::string name;
    float length = 0.0f;  // 0: until the last key or event
    bool loop = false;
    std::vector<TransformTrack> tracks;
    std::vector<AnimationEvent> events;

    // The length, or the time of the last key or event when no length was given.
    float Duration() const;
    // Poses the tracks at time t (clamped, or wrapped when looping).
    void Sample(Transform& self, float t) const;
    // Fires the events in (from, to], and those at time 0 when from is the clip's start; wraps
    // across a loop boundary.
    void FireEvents(float from, float to) const;
};

Vec3 SampleKeys(const std::vector<Key<Vec3>>& keys, float t);
Quat SampleKeys(const std::vector<Key<Quat>>& keys, float t);

}  // namespace engine
