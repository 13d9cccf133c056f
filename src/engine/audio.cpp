/*
 * Holds one global volume, clamped to 0 to 1, and passes each newly set value to the sink if there
 * is one.
 */
#include "engine/audio.h"

#include <algorithm>

namespace engine {
namespace {
float g_volume = 1.0f;
std::function<void(float)> g_sink;
}  // namespace

void Audio::SetGlobalVolume(float volume) {
    g_volume = std::clamp(volume, 0.0f, 1.0f);
    if (g_sink) g_sink(g_volume);
}

float Audio::GlobalVolume() { return g_volume; }

// The new sink is not told the current volume.
void Audio::SetVolumeSink(std::function<void(float)> sink) { g_sink = std::move(sink); }

void Audio::Reset() {
    g_volume = 1.0f;
    g_sink = nullptr;
}

}  // namespace engine
