// Hands the heap's free pages back to the system once a new scene has drawn its first frame.
// The scene before, and the driver's work for its last frames, leave much of the heap free but
// still held by the process; without this the next scene's peak sits on top of it.
#pragma once
#include "engine/engine.h"

namespace engine {

class HeapTrim : public EngineSystem {
  public:
    void AfterSceneLoad() override { pending_ = true; }
    // Runs after the renderer, which frees the old scene's GPU copies as its first frame begins.
    void Render() override;

  private:
    bool pending_ = false;
};

// Returns free heap pages to the system; false where the allocator cannot.
bool ReturnFreeHeapPages();

}  // namespace engine
