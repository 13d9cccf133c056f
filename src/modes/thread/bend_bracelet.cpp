/*
 * Bends the bracelet by stepping its deformer's angle on each Update; StartBending has to run
 * first, since it finds or adds that deformer.
 */
#include "modes/thread/bend_bracelet.h"

#include "engine/math.h"
#include "engine/time.h"

void BendBracelet::StartBending() {
    if (!bracelet) return;
    engine::BendDeformer* deformer = bracelet->GetComponent<engine::BendDeformer>();
    if (!deformer) deformer = bracelet->AddComponent<engine::BendDeformer>();
    deformer->axis = kLengthAxis;
    deformer->direction = kCurlToward;
    deformer->setEnabled(true);
    mb = deformer;
    startBending = true;
}

void BendBracelet::Update() {
    if (!startBending) return;
    deltaTime += engine::Time::deltaTime();
    // Time counts only after StartBending, and the angle then stays as it is.
    if (deltaTime >= kBendSeconds || !mb) return;
    mb->angle = engine::MoveTowards(mb->angle, bendAngel, speed);
}
