/*
 * Moves an item onto its holder and replaces the holder's first child.
 */
#include "shared/attachment_snap.h"

namespace attachment {

void SnapToHolder(engine::GameObject& item, engine::GameObject& holder) {
    engine::Transform& h = holder.transform();
    item.transform().setPosition(h.position());
    if (h.childCount() > 0) {
        engine::Transform* previous = h.GetChild(0);
        // An item already hanging here is its own predecessor and must not be destroyed.
        if (previous != &item.transform()) engine::Destroy(&previous->gameObject());
    }
    item.transform().SetParent(&h, true);
    item.transform().setRotation(h.rotation());
}

}  // namespace attachment
