// Paints the typing beads' faces the first time the typing mode is shown: 52 faces drawn by the
// text renderer cost a level of any other mode memory and time it never uses.
#pragma once
#include "engine/behaviour.h"
#include "engine/ref.h"
#include "modes/typing/keyboard_printing.h"

namespace scenes::crafting {

class KeyFacePainter : public engine::Behaviour {
  public:
    engine::Ref<KeyboardPrinting> keys;  // whose looks get their faces

    void Awake() override;
    engine::WireList ExpectedWires() const override;
};

}  // namespace scenes::crafting
