/*
 * Turns a clip and a time into a pose, and a time span into event calls. Each pose looks up the
 * keys around the time and blends them, while events are matched against the span just played.
 * Both wrap by Duration(), so poses and events stay in step when looping. Keys must be in time
 * order; events may be in any order.
 */
#include "engine/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/transform.h"

namespace engine {
namespace {

// Needs at least one key. Times outside the keys hold the first or last value.
template <typename V, typename Mix>
V Sample(const std::vector<Key<V>>& keys, float t, Mix mix) {
    if (keys.size() == 1 || t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The guards above leave t strictly inside the keys, so next is neither begin nor end. With
    // keys at 1 and 3, t = 1.5 gives f = 0.25. Where keys share a time, the last of them becomes
    // prev, which makes a jump.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float v, const Key<V>& k) { return v < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    const float f = span > 0.0f ? (t - prev->time) / span : 1.0f;
    return mix(prev->value, next->value, f);
}

template <typename V>
float LastKeyTime(const std::vector<Key<V>>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

}  // namespace

Vec3 SampleKeys(const std::vector<Key<Vec3>>& keys, float t) {
    return Sample(keys, t, [](const Vec3& a, const Vec3& b, float f) { return a + (b - a) * f; });
}

Quat SampleKeys(const std::vector<Key<Quat>>& keys, float t) {
    return Sample(keys, t, [](const Quat& a, const Quat& b, float f) { return glm::slerp(a, b, f); });
}

float AnimationClip::Duration() const {
    if (length > 0.0f) return length;
    float last = 0.0f;
    for (const TransformTrack& track : tracks)
        last = std::max({last, LastKeyTime(track.position), LastKeyTime(track.rotation),
                         LastKeyTime(track.scale)});
    for (const AnimationEvent& e : events) last = std::max(last, e.time);
    return last;
}

void AnimationClip::Sample(Transform& self, float t) const {
    const float duration = Duration();
    // A looping clip sampled exactly at its duration shows its start pose.
    if (loop && duration > 0.0f) t = std::fmod(t, duration);
    else t = std::clamp(t, 0.0f, duration);
    for (const TransformTrack& track : tracks) {
        Transform* target = track.target ? track.target.get() : &self;
        if (!target) continue;
        if (!track.position.empty()) target->setLocalPosition(SampleKeys(track.position, t));
        if (!track.rotation.empty()) target->setLocalRotation(SampleKeys(track.rotation, t));
        if (!track.scale.empty()) target->setLocalScale(SampleKeys(track.scale, t));
    }
}

void AnimationClip::FireEvents(float from, float to) const {
    if (events.empty() || to <= from) return;
    auto fireRange = [&](float a, float b) {
        for (const AnimationEvent& e : events)
            if (e.time > a && e.time <= b && e.call) e.call(e.message);
    };
    const float duration = Duration();
    if (!loop || duration <= 0.0f) {
        // Ranges exclude their start, so -1 lets events at time 0 fire.
        fireRange(from <= 0.0f ? -1.0f : from, to);
        return;
    }
    // With duration 2, from 1.75 to 2.5 fires (1.75, 2], then time 0 through 0.5. A span ending
    // exactly at 2 leaves the time 0 events to the next call.
    const float start = std::fmod(from, duration);
    float remaining = to - from;
    float cursor = start;
    while (remaining > 0.0f) {
        const float step = std::min(remaining, duration - cursor);
        fireRange(cursor == 0.0f ? -1.0f : cursor, cursor + step);
        remaining -= step;
        cursor = 0.0f;
    }
}

}  // namespace engine
