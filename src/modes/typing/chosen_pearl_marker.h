// While the pearl palette is open, a ring marks the scroll pearl its swatches will tint: the one
// the player touched last.
#pragma once
#include <vector>

#include "engine/behaviour.h"
#include "engine/ref.h"

class ChosenPearlMarker : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> palette;
    std::vector<engine::Ref<engine::GameObject>> pearls;  // entry k-1 for slot k
    engine::Ref<engine::GameObject> ring;

    void Update() override;
    engine::WireList ExpectedWires() const override;
};
