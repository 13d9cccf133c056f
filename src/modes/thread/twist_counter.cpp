/*
 * Shows the next button after enough crossings or enough time, whichever comes first. Box contacts
 * change a signed counter, and the first contact or press starts the clock; Update checks both.
 */
#include "modes/thread/twist_counter.h"

#include "engine/physics/collider.h"
#include "engine/time.h"

void TwistCounter::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& box = other.gameObject();
    if (box.CompareTag("TwistCounter")) {
        startTimer = hasHit1stBox = true;
    } else if (box.CompareTag("TwistCounter2")) {
        startTimer = hasHit2ndBox = true;
    } else {
        return;
    }
    CountDirection();
}

// One box alone marks the direction of the pass; meeting the second closes it.
void TwistCounter::CountDirection() {
    // Entering box 1 and then box 2 adds one and clears both flags, so four such pairs count 1, 2,
    // 3, 4; pairs begun at box 2 run down to -4.
    if (hasHit1stBox && hasHit2ndBox) {
        hasHit1stBox = hasHit2ndBox = false;
    } else if (hasHit1stBox) {
        ++counter;
    } else if (hasHit2ndBox) {
        --counter;
    }
}

void TwistCounter::Update() {
    if (startTimer) deltaTime += engine::Time::deltaTime();
    // Each condition has its own latch, so the clock may show the button again after the crossings
    // did.
    if (!once && (counter >= kCrossingsNeeded || counter <= -kCrossingsNeeded)) {
        once = true;
        ShowNextButton();
    }
    if (!once2 && deltaTime > kSeconds) {
        once2 = true;
        ShowNextButton();
    }
}

void TwistCounter::ShowNextButton() {
    if (nextButtonG1TwistingToBending) nextButtonG1TwistingToBending->SetActive(true);
}
