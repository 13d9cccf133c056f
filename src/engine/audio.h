// The global audio volume (0 to 1). The sound backend listens for changes.
#pragma once
#include <functional>

namespace engine {

class Audio {
public:
    static void SetGlobalVolume(float volume);
    static float GlobalVolume();
    static void SetVolumeSink(std::function<void(float)> sink);
    static void Reset();
};

}  // namespace engine
