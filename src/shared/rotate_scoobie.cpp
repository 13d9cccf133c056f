/*
 * Spins the object upright without shifting it, since the pivot is its own position.
 */
#include "shared/rotate_scoobie.h"

void RotateScoobie::Update() {
    transform().RotateAround(transform().position(), transform().up(), speed);
}
