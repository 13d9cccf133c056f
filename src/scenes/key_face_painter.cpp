#include "scenes/key_face_painter.h"

#include "scenes/crafting_typing_parts.h"

namespace scenes::crafting {
namespace {

// The faces are seen from the moment a key can be pressed or a bead has been typed.
bool FacesNeeded(const KeyboardPrinting& keys) {
    return keys.letterCurrentIndex > 0 || keys.gameObject().activeInHierarchy();
}

}  // namespace

void KeyFacePainter::Awake() {
    PaintSome();
}

void KeyFacePainter::LateUpdate() {
    PaintSome();
}

void KeyFacePainter::PaintSome() {
    KeyboardPrinting* printing = keys.get();
    if (done_ || !printing) return;
    const int all = static_cast<int>(KeyboardPrinting::Keys().size());
    done_ = PaintKeyFaces(*printing, FacesNeeded(*printing) ? all : kFacesPerFrame);
}

engine::WireList KeyFacePainter::ExpectedWires() const {
    return {LOOMIQUE_WIRE(keys)};
}

}  // namespace scenes::crafting
