/*
 * Update does nothing until the pearl choice is made. The move comes before the finish test, so
 * one last step is taken on the tick that sees the end.
 */
#include "modes/runner/chunk_movement.h"

#include "modes/runner/finish_line.h"
#include "modes/runner/platform_pearl_material.h"

void ChunkMovement::Update() {
    isSelectionDone = PlatformPearlMaterial::get && PlatformPearlMaterial::get->isSelectionDone;
    if (!isSelectionDone) return;
    transform().Translate(engine::Vec3(speed, 0.0f, 0.0f), engine::Space::Self);
    if (FinishLine::get && FinishLine::get->reachedEnd) speed = 0.0f;
}
