/*
 * Curls the cord by moving a bend deformer's angle toward bendAngel. StartBending reuses or adds
 * the deformer and raises startBending; Update then steps the angle until the time is up.
 */
#include "modes/scoobie/bend_scoobie.h"

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/time.h"
#include "engine/wires.h"

void BendScoobie::StartBending() {
    if (!scoobie) return;
    engine::BendDeformer* deformer = scoobie->GetComponent<engine::BendDeformer>();
    if (!deformer) deformer = scoobie->AddComponent<engine::BendDeformer>();
    deformer->axis = kLengthAxis;
    deformer->setEnabled(true);
    mb = deformer;
    startBending = true;
}

void BendScoobie::Update() {
    if (!startBending) return;
    deltaTime += engine::Time::deltaTime();
    if (deltaTime >= kBendSeconds || !mb) return;
    // The step is per frame: 373 degrees from 0 within five seconds at 60 frames a second takes a
    // speed of about 1.25 or more.
    mb->angle = engine::MoveTowards(mb->angle, bendAngel, speed);
}

engine::WireList BendScoobie::ExpectedWires() const {
    return {LOOMIQUE_WIRE(scoobie)};
}
