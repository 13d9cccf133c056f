/*
 * Idle until StartBending finds or adds the deformer and raises the flag; from then on Update
 * steps the angle toward its target until the accumulated time reaches the limit.
 */
#include "modes/typing/pearl_thread_bend.h"

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/time.h"

void PearlThreadBend::StartBending() {
    engine::BendDeformer* deformer = gameObject().GetComponent<engine::BendDeformer>();
    if (!deformer) deformer = gameObject().AddComponent<engine::BendDeformer>();
    deformer->axis = kLengthAxis;
    deformer->direction = kCurlToward;
    deformer->setEnabled(true);
    mb = deformer;
    startBending = true;
}

void PearlThreadBend::Update() {
    if (!startBending) return;
    deltaTime += engine::Time::deltaTime();
    // The tick that brings the sum to 5.0 no longer turns the bend.
    if (deltaTime >= kBendSeconds || !mb) return;
    mb->angle = engine::MoveTowards(mb->angle, bendAngel, speed);
}
