// Paints the typing beads' faces once the typing mode is shown: 52 faces drawn by the text
// renderer cost a level of any other mode memory and time it never uses. A few are painted each
// frame, since a face is first seen only when its key types a bead; once the keyboard shows, or
// a bead is typed, whatever is left is painted before the frame is drawn.
#pragma once
#include "engine/behaviour.h"
#include "engine/ref.h"
#include "modes/typing/keyboard_printing.h"

namespace scenes::crafting {

class KeyFacePainter : public engine::Behaviour {
  public:
    static constexpr int kFacesPerFrame = 3;

    engine::Ref<KeyboardPrinting> keys;  // whose looks get their faces

    void Awake() override;
    void LateUpdate() override;
    engine::WireList ExpectedWires() const override;
    bool done() const { return done_; }

  private:
    void PaintSome();
    bool done_ = false;
};

}  // namespace scenes::crafting
