#include "modes/scoobie/change_scooie_parent.h"

#include "engine/game_object.h"

void ChangeScooieParent::ChangeParentForRotation() {
    if (Parent) transform().SetParent(&Parent->transform(), true);
}
