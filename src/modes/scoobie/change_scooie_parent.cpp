/*
 * Moves its object under Parent on request, and leaves it in place when Parent is not set.
 */
#include "modes/scoobie/change_scooie_parent.h"

#include "engine/game_object.h"
#include "engine/wires.h"

void ChangeScooieParent::ChangeParentForRotation() {
    if (Parent) transform().SetParent(&Parent->transform(), true);
}

engine::WireList ChangeScooieParent::ExpectedWires() const {
    return {LOOMIQUE_WIRE(Parent)};
}
