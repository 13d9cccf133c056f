/*
 * Rolls the object on each update; a speed of 4 gives an angle of 2.
 */
#include "shared/rotate_burst.h"

void RotateBurst::Update() {
    transform().Rotate(engine::Vec3(0.0f, 0.0f, speed * 0.5f));
}
