/*
 * Takes a hung sticker or charm off the bracelet by a tap. The press stores the item under the
 * pointer in temp, and the release hides it if the ray hits the same item again, nothing is being
 * dragged and the item's properties say that it is attached and let go.
 */
#include "modes/thread/destroy_charms_stickers.h"

#include "engine/input.h"
#include "modes/thread/thread_objects.h"
#include "shared/chain_properties.h"
#include "shared/sticker_properties.h"

namespace {
std::optional<engine::RaycastHit> CastAtPointer(std::uint32_t mask) {
    return thread_mode::CastFromCamera(engine::Input::mousePosition(), mask,
                                       DestroyCharmsStickers::kReach);
}
bool IsItem(const engine::RaycastHit& hit) {
    return thread_mode::HitTagged(hit, "Sticker") || thread_mode::HitTagged(hit, "Charms");
}
template <typename Props>
bool AttachedAndReleased(engine::GameObject& item) {
    // The two properties types are unrelated here; the template needs only their hasHitThread and
    // mouseUp fields.
    const Props* p = item.GetComponentInChildren<Props>(true);
    return p && p->hasHitThread && p->mouseUp;
}
}  // namespace

void DestroyCharmsStickers::Update() {
    if (stopDestroy) return;
    // A tap on a hung item counts wherever it lands, over a hint or a panel too.
    constexpr auto kAnywhere = engine::PointerReach::Anywhere;
    if (engine::Input::GetMouseButtonDown(0, kAnywhere)) RememberPressedItem();
    if (engine::Input::GetMouseButtonUp(0, kAnywhere)) RemoveReleasedItem();
}

void DestroyCharmsStickers::RememberPressedItem() {
    const auto hit = CastAtPointer(mask);
    if (hit && IsItem(*hit)) temp = &hit->collider->gameObject();
}

bool DestroyCharmsStickers::IsRemovable(engine::GameObject& item) const {
    // Comparing addresses tells two items with the same tag apart.
    if (Dragging || !(temp == &item)) return false;
    if (item.CompareTag("Sticker")) return AttachedAndReleased<StickerProperties>(item);
    return AttachedAndReleased<ChainProperties>(item);
}

void DestroyCharmsStickers::RemoveReleasedItem() {
    const auto hit = CastAtPointer(mask);
    if (!hit || !IsItem(*hit)) return;
    engine::GameObject& item = hit->collider->gameObject();
    if (!IsRemovable(item)) return;
    // Only the first child is switched off; the item itself stays, and one without children is
    // left unchanged.
    if (item.transform().childCount() > 0)
        item.transform().GetChild(0)->gameObject().SetActive(false);
}
