/*
 * StartBending prepares the deformer and raises a flag; Update then turns the angle until time
 * runs out.
 */
#include "modes/beads/bend_thread.h"

#include "engine/math.h"
#include "engine/time.h"

void BendThread::StartBending() {
    if (!thread) return;
    engine::BendDeformer* deformer = thread->GetComponent<engine::BendDeformer>();
    // An existing deformer is reused, so a second call does not stack another bend.
    if (!deformer) deformer = thread->AddComponent<engine::BendDeformer>();
    deformer->axis = kLengthAxis;
    deformer->direction = kCurlToward;
    deformer->lowerBound = kRegionLower;
    deformer->upperBound = kRegionUpper;
    deformer->setEnabled(true);
    mb = deformer;
    startBending = true;
}

void BendThread::Update() {
    if (!startBending) return;
    deltaTime += engine::Time::deltaTime();
    if (deltaTime >= kBendSeconds || !mb) return;
    // The step is per frame: at 60 frames a second, a speed of 1 covers about 300 degrees in five
    // seconds.
    mb->angle = engine::MoveTowards(mb->angle, bendAngel, speed);
}
