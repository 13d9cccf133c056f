/*
 * Multiplies the scale of each active direct child of the thread by kShrink; a second call would
 * multiply it again.
 */
#include "modes/beads/scale_down_beads.h"

void ScaleDownBeads::ScaleDownThreadBeads() {
    if (!thread) return;
    for (engine::Transform* child : thread->transform().children()) {
        if (!child->gameObject().activeInHierarchy()) continue;
        temp = &child->gameObject();
        currentScale = child->localScale();
        desiredScale = currentScale * kShrink;
        child->setLocalScale(desiredScale);
    }
}
