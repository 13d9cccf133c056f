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

// Whether the heap is glibc's own; under a sanitizer it is the sanitizer's, which the trim does
// not know.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
inline constexpr bool kHeapCanBeTrimmed = true;
#else
inline constexpr bool kHeapCanBeTrimmed = false;
#endif

// Returns free heap pages to the system where the heap can be trimmed.
void ReturnFreeHeapPages();

}  // namespace engine
