// The interface as the frame sees it: every active root canvas in drawing order, each with its
// graphics in drawing order (parents before children, siblings in order). Drawing walks it
// forwards and the pointer walks it backwards, so what is drawn on top takes the press.
// Internal to the interface; the pointers are good until the scene next changes.
#pragma once
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

struct DrawnGraphic {
    Graphic* graphic = nullptr;
    RectPlacement placement;
    ElementFrame frame;
};

struct CanvasPass {
    Canvas* canvas = nullptr;
    std::vector<DrawnGraphic> graphics;
};

// Canvases drawn by a camera come first, by camera depth, then overlays; within each, lower
// sortingOrder first, then creation order. A canvas with no live camera to draw it (a world
// canvas without one, any canvas whose camera is off) is left out.
std::vector<CanvasPass> WalkCanvases();

}  // namespace engine
