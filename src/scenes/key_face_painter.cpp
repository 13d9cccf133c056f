#include "scenes/key_face_painter.h"

#include "scenes/crafting_typing_parts.h"

namespace scenes::crafting {

void KeyFacePainter::Awake() {
    if (keys) PaintKeyFaces(*keys);
}

engine::WireList KeyFacePainter::ExpectedWires() const {
    return {LOOMIQUE_WIRE(keys)};
}

}  // namespace scenes::crafting
