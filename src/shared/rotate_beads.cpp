/*
 * Spins the object in place, since the pivot is its own position.
 */
#include "shared/rotate_beads.h"

void RotateBeads::Update() {
    transform().RotateAround(transform().position(), transform().right(), speed);
}
