/*
 * Turns by a fixed step per tick, so the speed follows the frame rate.
 */
#include "modes/beads/rotate_ui_beads.h"

void RotateUIBeads::Update() {
    transform().Rotate(engine::Vec3(0.0f, 1.0f, 0.0f), kDegreesPerTick);
}
