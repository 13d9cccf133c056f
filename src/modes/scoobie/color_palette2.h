// One swatch of the palette of spools 4 to 6: a press recolours those three spools and marks
// this swatch as the chosen one.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui/pointer_event_data.h"

class ColorPalette2 : public engine::Behaviour, public engine::PointerHandler {
  public:
    engine::Vec4 col1{1.0f}, col2{1.0f}, col3{1.0f};
    engine::Ref<engine::GameObject> palette1, palette2, palette3, palette4, palette5, palette6,
        palette7, palette8, palette9, palette10, palette11, palette12;
    bool isPalette1 = false, isPalette2 = false, isPalette3 = false, isPalette4 = false,
         isPalette5 = false, isPalette6 = false, isPalette7 = false, isPalette8 = false,
         isPalette9 = false, isPalette10 = false, isPalette11 = false, isPalette12 = false;
    std::int32_t vibrationStatus = 0;

    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
};
