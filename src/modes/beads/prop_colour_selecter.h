// One swatch of the bead palette: a touch paints the slot last touched in the swatch's colour, so
// the beads taken from that slot afterwards come in it.
#pragma once
#include <array>
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui/pointer_event_data.h"

class PropColourSelecter : public engine::Behaviour, public engine::PointerHandler {
  public:
    // The slot (1 to 12) the palette recolours; kept from one visit of the scene to the next.
    static inline std::int32_t currentBeadIndex = 0;

    engine::Ref<engine::GameObject> colourPallet;
    std::array<engine::Ref<engine::GameObject>, 12> scroll3dUImodels;
    engine::Vec4 col{1.0f};
    std::int32_t vibrationStatus = 0;

    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
};
